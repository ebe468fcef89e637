#include "desktop/art.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/log.h"

namespace desktop {
namespace {

constexpr int kLargestRaster = 2048;
constexpr std::size_t kMostLabels = 256;
constexpr float kRegrowAbove = 1.15f;  // re-rasterize when drawn this much larger than cached

bool Opaque(SDL_Surface& surface) {
  if (!surface.format->Amask) return true;
  if (SDL_LockSurface(&surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface.h && opaque; ++y) {
    const auto* row = static_cast<const Uint32*>(surface.pixels) + y * (surface.pitch / 4);
    for (int x = 0; x < surface.w && opaque; ++x) opaque = (row[x] & surface.format->Amask) == surface.format->Amask;
  }
  SDL_UnlockSurface(&surface);
  return opaque;
}

}  // namespace

Art::Art(SDL_Renderer* renderer, std::string folder, const std::string& font_path)
    : renderer_(renderer), folder_(std::move(folder)), font_path_(font_path) {}

Art::~Art() {
  Clear();
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

void Art::Clear() {
  for (auto& [name, r] : sprites_)
    if (r.texture) SDL_DestroyTexture(r.texture);
  sprites_.clear();
  for (auto& [key, l] : labels_) SDL_DestroyTexture(l.texture);
  labels_.clear();
}

SDL_Texture* Art::Sprite(const std::string& name, int width, int height) {
  if (name.empty()) return nullptr;
  width = std::clamp(width, 1, kLargestRaster);
  height = std::clamp(height, 1, kLargestRaster);
  auto it = sprites_.find(name);
  if (it != sprites_.end()) {
    Raster& r = it->second;
    const bool missing = r.width < 0;
    const bool big_enough = width <= r.width * kRegrowAbove && height <= r.height * kRegrowAbove;
    if (missing || big_enough) return r.texture;
    if (r.texture) SDL_DestroyTexture(r.texture);
    width = std::max(width, r.width);
    height = std::max(height, r.height);
  }
  SDL_Texture* texture = Rasterize(name, width, height);
  sprites_[name] = texture ? Raster{texture, width, height} : Raster{nullptr, -1, -1};
  return texture;
}

SDL_Texture* Art::Rasterize(const std::string& name, int width, int height) {
  const std::string path = folder_ + "/" + name + ".svg";
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, width, height) : nullptr;
  if (file) SDL_RWclose(file);
  if (!surface) {
    eng::Log::Warning("art: cannot draw \"" + path + "\"");
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  // A picture without any transparency (a background) is copied, not blended: far less work
  // for a renderer without a graphics card.
  if (texture) SDL_SetTextureBlendMode(texture, Opaque(*surface) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(surface);
  return texture;
}

TTF_Font* Art::Font(int pixels) {
  if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(font_path_.c_str(), pixels);
  if (!font) eng::Log::Warning("text: cannot open the font \"" + font_path_ + "\"");
  fonts_[pixels] = font;
  return font;
}

SDL_Texture* Art::Text(const std::string& text, int pixels, int& w, int& h) {
  if (text.empty()) return nullptr;
  pixels = std::clamp(pixels, 6, 400);
  const std::string key = std::to_string(pixels) + "|" + text;
  if (auto it = labels_.find(key); it != labels_.end()) {
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
  }
  TTF_Font* font = Font(pixels);
  if (!font) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  w = surface->w;
  h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  if (labels_.size() >= kMostLabels) {
    for (auto& [k, l] : labels_) SDL_DestroyTexture(l.texture);
    labels_.clear();
  }
  labels_[key] = {texture, w, h};
  return texture;
}

}  // namespace desktop
