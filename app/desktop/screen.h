// The game window: a portrait field of 720x1280 reference pixels letterboxed into a window of
// any size, and the drawing of the engine's render list into it.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/art.h"
#include "platform/math.h"
#include "platform/render_list.h"

namespace eng {
class Camera;
}  // namespace eng

namespace desktop {

class Screen {
 public:
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 1280;

  // Opens the window; `ok()` tells whether it worked. A played window fits the display and
  // lets large pictures arrive a moment later; otherwise (screenshots) the window has the
  // reference size and every frame is drawn whole.
  Screen(const std::string& title, const std::string& art_folder, const std::string& font_path,
         bool played);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  void ToggleFullscreen();
  // The window changed size: the art is rasterized again at the new scale.
  void Resized();
  // A point of the window, 0 to 1 across it, as a point of the reference screen in engine
  // terms (pixels from the bottom-left corner, y up).
  eng::Vec2 ToField(float window_x, float window_y) const;

  // Draws a frame; Present shows it. Unless `always`, a frame that would look exactly like the
  // one shown is not drawn again and false comes back: the window keeps showing it.
  bool Draw(const eng::RenderList& list, const eng::Camera* camera, bool always = false);
  void Present() { SDL_RenderPresent(renderer_); }
  // The window's content was lost (uncovered, resized): the next frame is drawn whole.
  void Invalidate() { shown_valid_ = false; }
  // Writes the frame drawn but not yet presented to a PNG file.
  bool SavePng(const std::string& path);

 private:
  SDL_Rect Field() const;  // the letterboxed field in window pixels
  SDL_Rect ClipOf(const eng::DrawItem& item, const SDL_Rect& field) const;
  void DrawOne(const eng::DrawItem& item, const eng::Camera* camera, const SDL_Rect& field);
  void DrawText(const eng::DrawItem& item, SDL_FRect box, float scale);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Art> art_;
  std::vector<eng::DrawItem> shown_;  // the items of the frame on screen
  eng::Vec3 shown_camera_;
  float shown_camera_size_ = 0;
  bool shown_valid_ = false;
};

}  // namespace desktop
