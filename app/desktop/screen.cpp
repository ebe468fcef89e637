/*
 * Owns the window, its renderer and the art, and draws lists of items given in canvas units with y
 * counted upwards. Draw compares each list with the one shown before and does as little as it can:
 * nothing for an equal list, the damaged rectangles where the renderer keeps its picture, or else
 * the whole window. Leading items that stay unchanged for a while are composed into a texture, the
 * still layer, and later frames begin from it. Field maps the canvas into the window, and the
 * extents, clips, drawing and touch positions all build on it.
 */
#include "desktop/screen.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "common/bleed.h"
#include "desktop/renderer_choice.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render_list.h"
#include "platform/widgets.h"

namespace desktop {
namespace {

// A window that fits the desktop: the reference size, scaled down on a small display.
SDL_Point StartSize() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
    return {Screen::kWidth, Screen::kHeight};
  // Only the height limits the size. With a 720x1280 reference and 1000 usable pixels the scale is
  // 920 / 1280 = 0.71875, which gives a window of 517x920.
  const float scale = std::min(1.0f, 0.92f * static_cast<float>(usable.h) / Screen::kHeight);
  return {static_cast<int>(Screen::kWidth * scale), static_cast<int>(Screen::kHeight * scale)};
}

constexpr int kIconSize = 256;

// A frame that changes more than this share of the window is drawn whole.
constexpr double kMostDamage = 0.5;

SDL_Rect Within(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  // Rectangles that do not meet give a zero size, which the callers test for before using the
  // result as a clip.
  if (!SDL_IntersectRect(&a, &b, &both)) return {a.x, a.y, 0, 0};
  return both;
}

// The pixels a box of window pixels may touch, a pixel more each way.
SDL_Rect Around(float x, float y, float w, float h) {
  // The extra pixel allows for rounding and filtering at the edges. For x = 10.3 and w = 5.2, left
  // is 9 and the width is 16 + 1 - 9 = 8, so pixels 9 to 16 are covered.
  const int left = static_cast<int>(std::floor(x)) - 1, top = static_cast<int>(std::floor(y)) - 1;
  return {left, top, static_cast<int>(std::ceil(x + w)) + 1 - left,
          static_cast<int>(std::ceil(y + h)) + 1 - top};
}

Uint8 Channel(float v) {
  // Clamping keeps the result within 0 to 255, since a Uint8 would wrap; 0.5 becomes 128.
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

// A failure leaves the later members null and returns, after logging why. The destructor copes
// with an object left half built in this way.
Screen::Screen(const std::string& title, const std::string& art_folder,
               const std::string& font_path, bool played, const std::optional<WindowPlace>& place) {
  const SDL_Point size = place    ? SDL_Point{place->rect.w, place->rect.h}
                         : played ? StartSize()
                                  : SDL_Point{kWidth, kHeight};
  // A run that is not played may take its size from `place`, but never its position or fullscreen
  // state.
  const bool placed = played && place;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (placed && place->fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ =
      SDL_CreateWindow(title.c_str(), placed ? place->rect.x : SDL_WINDOWPOS_CENTERED,
                       placed ? place->rect.y : SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window_) {
    eng::Log::Error(std::string("window: ") + SDL_GetError());
    return;
  }
  SetIcon(art_folder);
  // Place hands this rectangle back while the window is fullscreen, so a game started fullscreen
  // still knows its windowed size.
  if (placed) windowed_ = place->rect;
  const Renderer chosen = CreateRenderer(window_);
  renderer_ = chosen.renderer;
  if (renderer_) eng::Log::Info("drawing with the " + chosen.why);
  if (!renderer_) {
    eng::Log::Error(std::string("renderer: ") + SDL_GetError());
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // Redrawing only the damaged parts needs the last picture to be still there. That is counted on
  // with SDL's software renderer alone; any other gets whole frames.
  keeps_picture_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  art_ = std::make_unique<Art>(renderer_, art_folder, font_path, played);
}

Screen::~Screen() {
  // Textures belong to the renderer and the renderer to the window, so they are released in that
  // order.
  art_.reset();
  if (still_) SDL_DestroyTexture(still_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void Screen::SetIcon(const std::string& art_folder) {
  SDL_RWops* file = SDL_RWFromFile((art_folder + "/icon.svg").c_str(), "rb");
  SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, kIconSize, kIconSize) : nullptr;
  // The SVG loader does not close the stream it reads from, so it is closed here whether or not
  // the loading worked. A missing icon costs only a warning.
  if (file) SDL_RWclose(file);
  if (!icon) {
    eng::Log::Warning("window: no icon in \"" + art_folder + "/icon.svg\"");
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

WindowPlace Screen::Place() const {
  WindowPlace place;
  place.fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The position and size SDL reports in fullscreen are those of the display, so the remembered
  // windowed rectangle is given instead.
  if (place.fullscreen) {
    place.rect = windowed_;
  } else {
    SDL_GetWindowPosition(window_, &place.rect.x, &place.rect.y);
    SDL_GetWindowSize(window_, &place.rect.w, &place.rect.h);
  }
  return place;
}

void Screen::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  // This must come before the switch, while the window still has its windowed place.
  if (!full) windowed_ = Place().rect;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Resized();
}

void Screen::Resized() {
  // Sprites and texts are asked for by their size in pixels, which changes with the window. The
  // test is for a Screen whose art was never made.
  if (art_) art_->Clear();
  Invalidate();
}

eng::Vec2 Screen::Shape() const {
  // The reference size stands in when the renderer cannot tell its own.
  int w = kWidth, h = kHeight;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return eng::CanvasSizeFor({static_cast<float>(w), static_cast<float>(h)});
}

void Screen::SetCanvasHeight(float height) {
  // Leaving early lets a caller set the same height every frame without losing the saving of an
  // unchanged picture.
  if (height == height_) return;
  height_ = height;
  Invalidate();
}

SDL_Rect Screen::Field() const {
  int w = kWidth, h = kHeight;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // The smaller scale makes the whole canvas fit, and the rest is split evenly on both sides. A
  // 720x1280 canvas in a 1000x1280 window has scale 1 and lies at x = 140.
  const float scale = std::min(static_cast<float>(w) / kWidth, static_cast<float>(h) / height_);
  const int fw = static_cast<int>(std::lround(kWidth * scale));
  const int fh = static_cast<int>(std::lround(height_ * scale));
  return {(w - fw) / 2, (h - fh) / 2, fw, fh};
}

eng::Vec2 Screen::ToField(float window_x, float window_y) const {
  int w = kWidth, h = kHeight;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const SDL_Rect f = Field();
  // The window position comes as a fraction of the window, from 0 to 1. With a 720x1280 field at x
  // = 140 in a 1000x1280 window, (0.5, 0.25) is pixel (500, 320) and gives canvas point (360,
  // 960), y being turned to count upwards. Points beside the field are clamped to its edge.
  const float px =
      (window_x * static_cast<float>(w) - static_cast<float>(f.x)) / static_cast<float>(f.w);
  const float py =
      (window_y * static_cast<float>(h) - static_cast<float>(f.y)) / static_cast<float>(f.h);
  return {std::clamp(px, 0.0f, 1.0f) * kWidth, (1 - std::clamp(py, 0.0f, 1.0f)) * height_};
}

bool Screen::Draw(const std::vector<eng::DrawItem>& items, bool always) {
  // An equal list is still drawn while the art is waiting, as its pictures may yet change. The
  // result is false when nothing was drawn; `always` forces a whole drawing.
  const bool same = shown_valid_ && !art_->Waiting() && items == shown_;
  if (same && !always) return false;
  // The items this frame shares with the last, from the first: a still layer once it is
  // composed.
  std::size_t kept = 0;
  if (shown_valid_)
    while (kept < items.size() && kept < shown_.size() && items[kept] == shown_[kept]) ++kept;
  const SDL_Rect field = Field();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // The layer can be used while the window has the size it was made for and the list still begins
  // with the very items in it. The count is compared first, so that std::equal does not run past a
  // shorter list.
  const bool still_holds = still_ && still_count_ > 0 && still_w_ == w && still_h_ == h &&
                           items.size() >= still_count_ &&
                           std::equal(still_items_.begin(), still_items_.end(), items.begin());
  // What stayed the same through a whole stretch of frames is composed at the stretch's end,
  // so that what only rests a moment is never held in the layer.
  steady_ = std::min(steady_, kept);
  bool compose = false;
  if (++frames_ % kStillEvery == 0) {
    // Composing again pays only when more items have been steady than the layer holds: with 12 in
    // it, 12 steady ones change nothing and 15 make a new layer.
    if (steady_ > (still_holds ? still_count_ : 0) && !art_->Waiting())
      compose = ComposeStill(items, steady_, w, h);
    // The next stretch starts from the full count, and each drawn frame can then only lower it to
    // the length of its common beginning.
    steady_ = items.size();
  }
  const bool on_still = compose || still_holds;
  // A new number keeps the next comparison from treating pictures built on different layers as
  // having the same base.
  if (compose) ++still_generation_;
  const std::size_t from = on_still ? still_count_ : 0;
  const std::uint64_t base = on_still ? still_generation_ : 0;
  // Items held in the layer keep an empty extent, as do all items when the renderer does not keep
  // its picture.
  std::vector<Extent> at(items.size());
  if (keeps_picture_)
    for (std::size_t i = from; i < items.size(); ++i) at[i] = ExtentOf(items[i], field);
  // Partial drawing needs the window to show exactly the last list, on the same base, with the
  // same art and with known extents. If any of this is in doubt, the whole frame is drawn.
  const bool partial = keeps_picture_ && !always && shown_valid_ && base == shown_base_ &&
                       art_->Generation() == shown_art_ && shown_at_.size() == shown_.size() &&
                       !art_->Waiting();
  Damage damage;
  if (partial) damage = Changed(shown_, shown_at_, items, at, from);
  // For a 720x1280 window the limit is 460800 pixels; beyond it, going through the items once is
  // preferred to doing so for each rectangle.
  if (partial && damage.Area() <= kMostDamage * w * h) {
    DrawDamage(items, from, at, damage, field);
  } else {
    bool clipping = false;
    if (on_still) {
      // Without blending, the layer replaces what the window held before instead of mixing with
      // it.
      SDL_SetTextureBlendMode(still_, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer_, still_, nullptr, nullptr);
      // The layer may have ended on a masked item, so DrawItems has to go on from that state.
      clipping = still_clipping_;
    } else {
      Ground(field);
    }
    SDL_RenderSetClipRect(renderer_, &field);
    DrawItems(items, from, items.size(), field, clipping);
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  // What has just been drawn becomes the measure for the next call, together with its extents,
  // base and art generation.
  shown_ = items;
  shown_valid_ = true;
  shown_at_ = std::move(at);
  shown_base_ = base;
  shown_art_ = art_->Generation();
  return true;
}

void Screen::DrawDamage(const std::vector<eng::DrawItem>& items, std::size_t from,
                        const std::vector<Extent>& at, const Damage& damage,
                        const SDL_Rect& field) {
  // Each rectangle is rebuilt from the bottom up: the layer or the bare ground first, then in list
  // order the items that touch it, so that overlaps come out as in a whole drawing.
  for (const SDL_Rect& part : damage.rects()) {
    SDL_RenderSetClipRect(renderer_, &part);
    if (from > 0) {
      SDL_SetTextureBlendMode(still_, SDL_BLENDMODE_NONE);
      // The layer is as large as the window, so the same rectangle serves as source and target.
      SDL_RenderCopy(renderer_, still_, &part, &part);
    } else {
      // These two colours must match those in Ground, or repaired parts would stand out.
      SDL_SetRenderDrawColor(renderer_, 14, 10, 20, 255);
      SDL_RenderFillRect(renderer_, &part);
      SDL_SetRenderDrawColor(renderer_, 18, 22, 30, 255);
      const SDL_Rect ground = Within(field, part);
      if (ground.w > 0 && ground.h > 0) SDL_RenderFillRect(renderer_, &ground);
    }
    for (std::size_t i = from; i < items.size(); ++i) {
      const eng::DrawItem& item = items[i];
      if (at[i].rect.w <= 0 || !SDL_HasIntersection(&at[i].rect, &part)) continue;
      if (const int bleed = app::BleedOf(item, height_)) {
        // What bleeds goes beyond the field, so here the clip is the damaged part alone.
        SDL_RenderSetClipRect(renderer_, &part);
        DrawBleed(item, bleed, field);
        if (bleed & (app::kBleedCover | app::kBleedStretch)) continue;
      }
      // Drawing has to stay inside the mask or field and inside the damaged part at once.
      const SDL_Rect clip = Within(item.clipped ? ClipOf(item, field) : field, part);
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer_, &clip);
      DrawOne(item, field);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Where an item will be drawn; a picture carried beyond the field takes the whole window.
Extent Screen::ExtentOf(const eng::DrawItem& item, const SDL_Rect& field) {
  int w = kWidth, h = kHeight;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const float scale = static_cast<float>(field.w) / kWidth;
  // Canvas y counts from the bottom and window y from the top. At scale 1 with a height of 1280
  // and the field at the top, a centre of y = 100 and a height of 40 give a top edge of 1280 - 100
  // - 20 = 1160.
  const SDL_FRect box{
      static_cast<float>(field.x) + (item.center.x - item.size.x / 2) * scale,
      static_cast<float>(field.y) + (height_ - item.center.y - item.size.y / 2) * scale,
      item.size.x * scale, item.size.y * scale};
  if (const int bleed = app::BleedOf(item, height_)) {
    if (bleed & (app::kBleedCover | app::kBleedStretch)) return {{0, 0, w, h}, true};
    // The picture and its rows and columns carried on to the window's edges.
    SDL_Rect r = Around(box.x, box.y, box.w, box.h);
    // The far edges are noted before r.x and r.y move, since the width and height are worked out
    // from them afterwards.
    const int right = r.x + r.w, bottom = r.y + r.h;
    if (bleed & app::kBleedUp) r.y = 0;
    if (bleed & app::kBleedSides) r.x = 0;
    r.w = ((bleed & app::kBleedSides) ? w : right) - r.x;
    r.h = ((bleed & app::kBleedDown) ? h : bottom) - r.y;
    return {Within(r, {0, 0, w, h}), true};
  }
  const SDL_Rect inside = item.clipped ? ClipOf(item, field) : field;
  if (item.kind == eng::DrawItem::Kind::Text) {
    SDL_FRect at{};
    if (!PlaceText(item, box, scale, at)) return {};
    // This must equal the outline in DrawText, or its rim would lie outside the extent and be left
    // behind when the text changes.
    const float outline = std::max(1.0f, 2 * scale);
    return {Within(Around(at.x - outline, at.y - outline, at.w + 2 * outline, at.h + 2 * outline),
                   inside),
            false};
  }
  if (box.w < 0.5f || box.h < 0.5f) return {};
  SDL_Texture* texture = art_->Sprite(item.sprite, static_cast<int>(std::ceil(box.w)),
                                      static_cast<int>(std::ceil(box.h)));
  if (!texture) return {};
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (item.rotation != 0) {
    const double turn = item.rotation * 3.14159265358979 / 180;
    const auto c = static_cast<float>(std::fabs(std::cos(turn)));
    const auto s = static_cast<float>(std::fabs(std::sin(turn)));
    // The upright box around a turned picture: 100x40 turned by 90 degrees takes 40x100. Two more
    // pixels each way leave room for its filtered edges.
    const float rw = box.w * c + box.h * s, rh = box.w * s + box.h * c;
    const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    return {Within(Around(cx - rw / 2 - 2, cy - rh / 2 - 2, rw + 4, rh + 4), inside), true};
  }
  // The sprite is asked for at the size rounded up, so a box 50.4 wide with a 51-pixel texture
  // counts as resized, because 50 is not 51.
  const bool whole = item.flipX || static_cast<int>(box.w) != tw || static_cast<int>(box.h) != th;
  return {Within(Around(box.x, box.y, box.w, box.h), inside), whole};
}

// The window's ground: the night's ink beside the field, the field's own colour under it.
void Screen::Ground(const SDL_Rect& field) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 14, 10, 20, 255);
  SDL_RenderClear(renderer_);
  // The clip is left on the field, which ComposeStill relies on when it goes straight on to
  // DrawItems.
  SDL_RenderSetClipRect(renderer_, &field);
  SDL_SetRenderDrawColor(renderer_, 18, 22, 30, 255);
  SDL_RenderFillRect(renderer_, &field);
}

// Items [from, to) in order, inside the field; `clipping` tells whether the one before was
// drawn clipped by a mask, and is left telling it of the last.
void Screen::DrawItems(const std::vector<eng::DrawItem>& items, std::size_t from, std::size_t to,
                       const SDL_Rect& field, bool& clipping) {
  for (std::size_t i = from; i < to; ++i) {
    const eng::DrawItem& item = items[i];
    if (const int bleed = app::BleedOf(item, height_)) {
      // Bleeding needs the whole window, so the clip is lifted and then put back on the field. A
      // picture that covers or stretches is finished by DrawBleed; others are still drawn in their
      // place below.
      SDL_RenderSetClipRect(renderer_, nullptr);
      DrawBleed(item, bleed, field);
      SDL_RenderSetClipRect(renderer_, &field);
      clipping = false;
      if (bleed & (app::kBleedCover | app::kBleedStretch)) continue;
    }
    // The clip is touched only for a masked item or the first one after it. An item skipped for an
    // empty clip changes neither the clip nor `clipping`, so the two still agree.
    if (item.clipped || clipping) {
      const SDL_Rect clip = item.clipped ? ClipOf(item, field) : field;
      if (clip.w <= 0 || clip.h <= 0) continue;  // an empty clip would mean no clip at all
      SDL_RenderSetClipRect(renderer_, &clip);
      clipping = item.clipped;
    }
    DrawOne(item, field);
  }
}

// Draws the ground and the first `count` items into the still layer; false where the renderer
// cannot draw into a texture.
bool Screen::ComposeStill(const std::vector<eng::DrawItem>& items, std::size_t count, int w,
                          int h) {
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  if (!still_ || still_w_ != w || still_h_ != h) {
    if (still_) SDL_DestroyTexture(still_);
    still_ = SDL_CreateTexture(renderer_, SDL_GetWindowPixelFormat(window_),
                               SDL_TEXTUREACCESS_TARGET, w, h);
    still_w_ = w;
    still_h_ = h;
  }
  // Emptied before anything can fail, so that a layer left undrawn is not taken as holding on the
  // next frame.
  still_count_ = 0;
  still_items_.clear();
  if (!still_ || SDL_SetRenderTarget(renderer_, still_) != 0) return false;
  // While the texture is the target, SDL reports its size as the output size. It equals the
  // window's, so the field is the same.
  const SDL_Rect field = Field();
  Ground(field);
  still_clipping_ = false;
  DrawItems(items, 0, count, field, still_clipping_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  // A copy of the items is kept because later frames are compared with it to tell whether the
  // layer still holds.
  still_items_.assign(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count));
  still_count_ = count;
  return true;
}

// A picture in a box of window pixels, tinted; null when there is nothing to draw.
SDL_Texture* Screen::Tinted(const eng::DrawItem& item, const SDL_FRect& box) {
  if (box.w < 0.5f || box.h < 0.5f) return nullptr;
  SDL_Texture* texture = art_->Sprite(item.sprite, static_cast<int>(std::ceil(box.w)),
                                      static_cast<int>(std::ceil(box.h)));
  if (!texture) return nullptr;
  // SDL keeps the tint on the texture, so it is set anew before each use.
  SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g),
                         Channel(item.color.b));
  SDL_SetTextureAlphaMod(texture, Channel(item.color.a));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// What a picture shows beyond the field (app::BleedOf): the whole window, or its outer rows and
// columns carried on to the window's edges.
void Screen::DrawBleed(const eng::DrawItem& item, int bleed, const SDL_Rect& field) {
  int w = kWidth, h = kHeight;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const float ww = static_cast<float>(w), wh = static_cast<float>(h);
  if (bleed & (app::kBleedCover | app::kBleedStretch)) {
    SDL_FRect box{0, 0, ww, wh};
    if (bleed & app::kBleedCover) {
      // The larger scale leaves no side bare. A 720x1280 picture in a 1000x1280 window is scaled
      // by 1.39 to about 1000x1778, with some 249 pixels cut off above and below. Stretching
      // instead takes the window's own shape.
      const float scale = std::max(ww / kWidth, wh / kHeight);
      box = {(ww - kWidth * scale) / 2, (wh - kHeight * scale) / 2, kWidth * scale,
             kHeight * scale};
    }
    if (SDL_Texture* texture = Tinted(item, box))
      SDL_RenderCopyF(renderer_, texture, nullptr, &box);
    return;
  }
  const float scale = static_cast<float>(field.w) / kWidth;
  const SDL_FRect box{
      static_cast<float>(field.x) + (item.center.x - item.size.x / 2) * scale,
      static_cast<float>(field.y) + (height_ - item.center.y - item.size.y / 2) * scale,
      item.size.x * scale, item.size.y * scale};
  SDL_Texture* texture = Tinted(item, box);
  if (!texture) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const float right = box.x + box.w, bottom = box.y + box.h;
  const bool up = bleed & app::kBleedUp, down = bleed & app::kBleedDown;
  const bool sides = bleed & app::kBleedSides;
  // Each piece: the texture's row or column (or corner pixel) and where it is carried to.
  const auto carry = [&](SDL_Rect from, SDL_FRect to) {
    // A picture that already reaches the window's edge leaves no gap there, and its piece is
    // dropped.
    if (to.w > 0 && to.h > 0) SDL_RenderCopyF(renderer_, texture, &from, &to);
  };
  // Rows and columns one pixel in: the outermost may be only partly covered by the picture.
  const int first = std::min(1, tw - 1), last_x = std::max(0, tw - 2);
  // A texture 100 pixels high gives rows 1 and 98; one a single pixel high gives row 0 for both.
  const int top_row = std::min(1, th - 1), last_y = std::max(0, th - 2);
  if (up) carry({0, top_row, tw, 1}, {box.x, 0, box.w, box.y});
  if (down) carry({0, last_y, tw, 1}, {box.x, bottom, box.w, wh - bottom});
  if (!sides) return;
  carry({first, 0, 1, th}, {0, box.y, box.x, box.h});
  carry({last_x, 0, 1, th}, {right, box.y, ww - right, box.h});
  // Corners are filled only where the picture bleeds both sideways and up or down, each from one
  // pixel spread over the whole corner.
  if (up) {
    carry({first, top_row, 1, 1}, {0, 0, box.x, box.y});
    carry({last_x, top_row, 1, 1}, {right, 0, ww - right, box.y});
  }
  if (down) {
    carry({first, last_y, 1, 1}, {0, bottom, box.x, wh - bottom});
    carry({last_x, last_y, 1, 1}, {right, bottom, ww - right, wh - bottom});
  }
}

// A mask's rectangle in window pixels, inside the field.
SDL_Rect Screen::ClipOf(const eng::DrawItem& item, const SDL_Rect& field) const {
  const float scale = static_cast<float>(field.w) / kWidth;
  // The mask is given by its lower left corner, so its top edge in the window comes from clipMin.y
  // + clipSize.y: at scale 1 and height 1280, 200 + 300 gives 780.
  const SDL_Rect mask{
      field.x + static_cast<int>(std::floor(item.clipMin.x * scale)),
      field.y + static_cast<int>(std::floor((height_ - item.clipMin.y - item.clipSize.y) * scale)),
      static_cast<int>(std::ceil(item.clipSize.x * scale)),
      static_cast<int>(std::ceil(item.clipSize.y * scale))};
  SDL_Rect both;
  if (!SDL_IntersectRect(&mask, &field, &both)) return {field.x, field.y, 0, 0};
  return both;
}

// Places an item, given in reference pixels, in the window's field.
void Screen::DrawOne(const eng::DrawItem& item, const SDL_Rect& field) {
  const float scale = static_cast<float>(field.w) / kWidth;  // window pixels per reference pixel
  const eng::Vec2 center = item.center;
  const eng::Vec2 size = item.size;
  const SDL_FRect box{static_cast<float>(field.x) + (center.x - size.x / 2) * scale,
                      static_cast<float>(field.y) + (height_ - center.y - size.y / 2) * scale,
                      size.x * scale, size.y * scale};
  if (item.kind == eng::DrawItem::Kind::Text) return DrawText(item, box, scale);
  SDL_Texture* texture = art_->Sprite(item.sprite, static_cast<int>(std::ceil(box.w)),
                                      static_cast<int>(std::ceil(box.h)));
  if (!texture || box.w < 0.5f || box.h < 0.5f) return;
  SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g),
                         Channel(item.color.b));
  SDL_SetTextureAlphaMod(texture, Channel(item.color.a));
  // A picture drawn at the size it was made needs no filtering, which is far cheaper to draw.
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Sizes were rounded up for the sprite, so up to a pixel of difference still counts as its own
  // size: 50.4 against 51 does.
  const bool native = std::fabs(box.w - static_cast<float>(tw)) < 1 &&
                      std::fabs(box.h - static_cast<float>(th)) < 1;
  SDL_SetTextureScaleMode(
      texture, native && item.rotation == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  // SDL turns clockwise for positive angles and item.rotation counts the other way, hence the
  // minus sign.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &box, -item.rotation, nullptr,
                    item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Text in its box: centred vertically, aligned left, centre or right, with a dark outline.
SDL_Texture* Screen::PlaceText(const eng::DrawItem& item, const SDL_FRect& box, float scale,
                               SDL_FRect& at) {
  int w = 0, h = 0;
  int pixels = static_cast<int>(std::lround(item.fontSize * scale));
  const int wrap = item.wrap ? static_cast<int>(box.w) : 0;
  SDL_Texture* texture = art_->Text(item.text, pixels, w, h, wrap, item.align);
  if (texture && item.shrink && !item.wrap && static_cast<float>(w) > box.w) {
    // The text is made again at a size cut in proportion: 40 pixels with a width of 250 in a box
    // of 200 become 32. Wrapped text is left alone, as it fits the width by breaking lines.
    pixels = static_cast<int>(static_cast<float>(pixels) * box.w / static_cast<float>(w));
    texture = art_->Text(item.text, pixels, w, h, wrap, item.align);
  }
  if (!texture) return nullptr;
  // Centred unless align is 0 for left or 2 for right. Text larger than its box spills over evenly
  // on the centred axis.
  float x = box.x + (box.w - static_cast<float>(w)) / 2;
  if (item.align == 0) x = box.x;
  if (item.align == 2) x = box.x + box.w - static_cast<float>(w);
  const float y = box.y + (box.h - static_cast<float>(h)) / 2;
  at = {x, y, static_cast<float>(w), static_cast<float>(h)};
  return texture;
}

void Screen::DrawText(const eng::DrawItem& item, SDL_FRect box, float scale) {
  SDL_FRect at{};
  SDL_Texture* texture = PlaceText(item, box, scale, at);
  if (!texture) return;
  const float x = at.x, y = at.y, w = at.w, h = at.h;
  const float outline = std::max(1.0f, 2 * scale);
  SDL_SetTextureAlphaMod(texture, Channel(item.color.a));
  // The outline is the same texture in a dark tint, drawn four times a little to each side, so the
  // real colour has to be set again before the last copy on top.
  SDL_SetTextureColorMod(texture, 20, 16, 24);
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    const SDL_FRect shadow{x + static_cast<float>(dx) * outline,
                           y + static_cast<float>(dy) * outline, w, h};
    SDL_RenderCopyF(renderer_, texture, nullptr, &shadow);
  }
  SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g),
                         Channel(item.color.b));
  SDL_RenderCopyF(renderer_, texture, nullptr, &at);
}

bool Screen::SavePng(const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  // Reads what the renderer holds now, so this belongs after Draw and before the frame is
  // presented; SDL does not promise the contents after that. The PNG is written only if the
  // reading worked.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                 surface->pitch) == 0 &&
            IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) eng::Log::Error("screenshot: cannot write \"" + path + "\": " + SDL_GetError());
  return ok;
}

}  // namespace desktop
