// The game window: the game's canvas (720 reference pixels across, 1280 or more high as the
// screen's shape makes it) letterboxed into a window of any size, and the drawing of the engine's
// render list into it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/art.h"
#include "desktop/damage.h"
#include "desktop/window_place.h"
#include "platform/math.h"
#include "platform/reference_screen.h"
#include "platform/render_list.h"

namespace desktop {

class Screen {
 public:
  static constexpr int kWidth = static_cast<int>(eng::kReferenceScreen.x);
  static constexpr int kHeight = static_cast<int>(eng::kReferenceScreen.y);

  // Opens the window, with the game's icon; `ok()` tells whether it worked. A played window
  // stands at `place` when one is given, else it fits the display; it lets large pictures
  // arrive a moment later. Otherwise (screenshots) the window has the reference size, or
  // `place`'s size, and every frame is drawn whole.
  Screen(const std::string& title, const std::string& art_folder, const std::string& font_path,
         bool played, const std::optional<WindowPlace>& place = std::nullopt);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  // Where the window stands now (its size and place before it went full screen).
  WindowPlace Place() const;
  void ToggleFullscreen();
  // The window changed size: the art is rasterized again at the new scale.
  void Resized();
  // A point of the window, 0 to 1 across it, as a point of the canvas in engine terms (pixels
  // from the bottom-left corner, y up).
  eng::Vec2 ToField(float window_x, float window_y) const;
  // The shape the game is told of: the canvas that fits the window (eng::CanvasSizeFor).
  eng::Vec2 Shape() const;
  // The canvas drawn from now on is this high (eng::CanvasSizeFor the drawn engine's screen).
  void SetCanvasHeight(float height);

  // Draws a frame; Present shows it. Unless `always`, a frame that would look exactly like the
  // one shown is not drawn again and false comes back: the window keeps showing it.
  bool Draw(const std::vector<eng::DrawItem>& items, bool always = false);
  void Present() { SDL_RenderPresent(renderer_); }
  // The window's content was lost (uncovered, resized): the next frame is drawn whole.
  void Invalidate() {
    shown_valid_ = false;
    shown_at_.clear();
    still_count_ = 0;
  }
  // Writes the frame drawn but not yet presented to a PNG file.
  bool SavePng(const std::string& path);

 private:
  SDL_Rect Field() const;  // the letterboxed field in window pixels
  SDL_Rect ClipOf(const eng::DrawItem& item, const SDL_Rect& field) const;
  void Ground(const SDL_Rect& field);
  void DrawItems(const std::vector<eng::DrawItem>& items, std::size_t from, std::size_t to,
                 const SDL_Rect& field, bool& clipping);
  bool ComposeStill(const std::vector<eng::DrawItem>& items, std::size_t count, int w, int h);
  void DrawOne(const eng::DrawItem& item, const SDL_Rect& field);
  void DrawText(const eng::DrawItem& item, SDL_FRect box, float scale);
  SDL_Texture* Tinted(const eng::DrawItem& item, const SDL_FRect& box);
  void DrawBleed(const eng::DrawItem& item, int bleed, const SDL_Rect& field);
  // Where the text goes, with its texture (null when there is none).
  SDL_Texture* PlaceText(const eng::DrawItem& item, const SDL_FRect& box, float scale,
                         SDL_FRect& at);
  Extent ExtentOf(const eng::DrawItem& item, const SDL_Rect& field);
  // Only the damaged parts: the layer under the items put back there, the items over it redrawn.
  void DrawDamage(const std::vector<eng::DrawItem>& items, std::size_t from,
                  const std::vector<Extent>& at, const Damage& damage, const SDL_Rect& field);

  void SetIcon(const std::string& art_folder);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Art> art_;
  std::vector<eng::DrawItem> shown_;  // the items of the frame on screen
  bool shown_valid_ = false;
  // A renderer that keeps the picture between frames (drawing in software) redraws only the
  // parts a frame changes; these tell what is on screen.
  bool keeps_picture_ = false;
  std::vector<Extent> shown_at_;  // where each item shown was drawn
  std::uint64_t shown_base_ = 0;  // the still layer under them (its composition), 0 for none
  std::uint64_t shown_art_ = 0;   // the art's generation they were drawn with
  std::uint64_t still_generation_ = 0;
  // The still layer: the ground and the first items, drawn once into a texture of the window's
  // size while they stay as they are.
  static constexpr int kStillEvery = 30;  // frames in a stretch
  SDL_Texture* still_ = nullptr;
  int still_w_ = 0, still_h_ = 0;
  std::vector<eng::DrawItem> still_items_;
  std::size_t still_count_ = 0;
  bool still_clipping_ = false;
  std::size_t steady_ = 0;  // the items kept through this stretch so far
  std::uint64_t frames_ = 0;
  SDL_Rect windowed_{};     // the window's place before it went full screen
  float height_ = kHeight;  // of the canvas
};

}  // namespace desktop
