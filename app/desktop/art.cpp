/*
 * Turns SVG files and strings into SDL textures and keeps them in maps until they are outgrown,
 * evicted or cleared. A sprite request is answered from the cache, by rasterizing on the spot, or,
 * for a large first request, by a worker job that a later request for the same name collects.
 * Workers make only surfaces; textures are created on the calling thread, because an SDL renderer
 * is bound to its own thread. The maps own the returned textures, so callers must not destroy
 * them.
 */
#include "desktop/art.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>

#include "platform/log.h"
#include "platform/quoted.h"
#include "platform/resources.h"

namespace desktop {
namespace {

constexpr int kLargestRaster = 2048;
constexpr std::size_t kMostLabels =
    48;                                // texts change often (the score): keep only the recent ones
constexpr float kRegrowAbove = 1.15f;  // re-rasterize when drawn this much larger than cached
constexpr int kBackgroundArea = 400 * 400;  // pictures this large are made on a worker thread

// Reads and rasterizes one SVG file; touches nothing shared, so it may run on any thread.
SDL_Surface* LoadSurface(const std::string& path, int width, int height) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, width, height) : nullptr;
  if (file) SDL_RWclose(file);
  return surface;
}

// Reads pixels as 32-bit values (pitch is in bytes, hence the division by 4) and stops at the
// first one not fully opaque. A failed lock answers false, which picks blending and so draws
// either kind correctly.
bool Opaque(SDL_Surface& surface) {
  if (!surface.format->Amask) return true;
  if (SDL_LockSurface(&surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface.h && opaque; ++y) {
    const auto* row = static_cast<const Uint32*>(surface.pixels) +
                      static_cast<std::ptrdiff_t>(y) * (surface.pitch / 4);
    for (int x = 0; x < surface.w && opaque; ++x)
      opaque = (row[x] & surface.format->Amask) == surface.format->Amask;
  }
  SDL_UnlockSurface(&surface);
  return opaque;
}

}  // namespace

Art::Art(SDL_Renderer* renderer, std::string folder, const std::string& font_path,
         bool background_work)
    : renderer_(renderer),
      folder_(std::move(folder)),
      font_path_(font_path),
      background_work_(background_work) {}

Art::~Art() {
  // get() waits for a worker still running; its surface never became a texture, so it is freed
  // here.
  for (auto& [name, job] : rasterizing_) SDL_FreeSurface(job.first.get());
  Clear();
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

// Jobs under way and open fonts are kept, so a picture begun before the call still arrives after
// it.
void Art::Clear() {
  ++generation_;
  for (auto& [name, r] : sprites_)
    if (r.texture) SDL_DestroyTexture(r.texture);
  sprites_.clear();
  for (auto& [key, l] : labels_) SDL_DestroyTexture(l.texture);
  labels_.clear();
}

SDL_Texture* Art::Sprite(const std::string& name, int width, int height) {
  if (!eng::IsResourcePath(name)) return nullptr;  // never a picture outside the art folder
  width = std::clamp(width, 1, kLargestRaster);
  height = std::clamp(height, 1, kLargestRaster);
  // While a job is pending the size asked for now is ignored; a later call enlarges the picture if
  // it came out too small.
  if (rasterizing_.count(name)) return TakeFinished(name);
  auto it = sprites_.find(name);
  if (it != sprites_.end()) {
    Raster& r = it->second;
    // A width of -1 marks a picture that failed, so its file is neither tried nor logged again
    // until Clear().
    const bool missing = r.width < 0;
    // A raster 100 pixels wide serves requests up to about 115, slightly stretched; a request for
    // 120 makes it again.
    const bool big_enough = width <= r.width * kRegrowAbove && height <= r.height * kRegrowAbove;
    if (missing || big_enough) return r.texture;
    if (r.texture) SDL_DestroyTexture(r.texture);
    ++generation_;
    // Neither side shrinks: with 100x200 cached, a request for 300x150 makes 300x200.
    width = std::max(width, r.width);
    height = std::max(height, r.height);
  }
  // Only a name not yet cached goes to the worker; an enlargement is made at once, so a picture
  // already on screen does not vanish meanwhile.
  if (background_work_ && it == sprites_.end() && width * height >= kBackgroundArea) {
    rasterizing_[name] = {
        std::async(std::launch::async, LoadSurface, folder_ + "/" + name + ".svg", width, height),
        SDL_Point{width, height}};
    return nullptr;
  }
  SDL_Texture* texture = Rasterize(name, width, height);
  sprites_[name] = texture ? Raster{texture, width, height} : Raster{nullptr, -1, -1};
  return texture;
}

// A picture made on the worker thread, once it is ready.
SDL_Texture* Art::TakeFinished(const std::string& name) {
  // These are references into the map entry, so it is erased last; it must go, because get() can
  // be called only once on a future.
  auto& [job, size] = rasterizing_[name];
  if (job.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  SDL_Texture* texture = MakeTexture(name, job.get());
  ++generation_;
  sprites_[name] = texture ? Raster{texture, size.x, size.y} : Raster{nullptr, -1, -1};
  rasterizing_.erase(name);
  return texture;
}

SDL_Texture* Art::Rasterize(const std::string& name, int width, int height) {
  return MakeTexture(name, LoadSurface(folder_ + "/" + name + ".svg", width, height));
}

// Takes ownership of the surface and frees it once the texture is made.
SDL_Texture* Art::MakeTexture(const std::string& name, SDL_Surface* surface) {
  if (!surface) {
    eng::Log::Warning("art: cannot draw " + eng::Quoted(folder_ + "/" + name + ".svg"));
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  // A picture without any transparency (a background) is copied, not blended: far less work
  // for a renderer without a graphics card.
  if (texture)
    SDL_SetTextureBlendMode(texture, Opaque(*surface) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(surface);
  return texture;
}

TTF_Font* Art::Font(int pixels) {
  if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(font_path_.c_str(), pixels);
  if (!font) eng::Log::Warning("text: cannot open the font \"" + font_path_ + "\"");
  // A null font is remembered too, so a size that failed is not opened or logged again.
  fonts_[pixels] = font;
  return font;
}

SDL_Texture* Art::Text(const std::string& text, int pixels, int& w, int& h, int wrap, int align) {
  if (text.empty()) return nullptr;
  pixels = std::clamp(pixels, 6, 400);
  // The free text comes last, so a "|" inside it cannot make two different requests share a key.
  const std::string key = std::to_string(pixels) + "|" + std::to_string(wrap) + "|" +
                          std::to_string(align) + "|" + text;
  if (auto it = labels_.find(key); it != labels_.end()) {
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
  }
  TTF_Font* font = Font(pixels);
  if (!font) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = nullptr;
  if (wrap > 0) {
    TTF_SetFontWrappedAlign(font, align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_CENTER);
    surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrap));
  } else {
    surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  }
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  w = surface->w;
  h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  // With 48 labels held, a new one drops them all, ending textures handed out earlier; those still
  // wanted are rendered again when next asked for.
  if (labels_.size() >= kMostLabels) {
    for (auto& [k, l] : labels_) SDL_DestroyTexture(l.texture);
    labels_.clear();
  }
  labels_[key] = {texture, w, h};
  return texture;
}

}  // namespace desktop
