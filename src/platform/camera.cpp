/*
 * Converts points between screen, viewport and world by way of the viewport, where 0.5 is the
 * camera's own position. The screen conversions add or take off the offset of the camera's part of
 * the screen and leave the rest to the viewport ones.
 */
#include "platform/camera.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace eng {

// A device that reports no screen (a window shrunk to nothing) counts as one pixel, so no
// conversion ever divides by zero.
Vec2 Camera::Screen() const {
  const Vec2 size = engine().device().ScreenSize();
  return {size.x >= 1 ? size.x : 1, size.y >= 1 ? size.y : 1};
}

Vec2 Camera::View() const {
  const Vec2 s = Screen();
  const Vec2 view{s.x * viewSize.x, s.y * viewSize.y};
  // An empty viewSize also counts as one pixel, since the results here are used as divisors.
  return {view.x > 0 ? view.x : 1, view.y > 0 ? view.y : 1};
}

float Camera::aspect() const {
  const Vec2 v = View();
  return v.x / v.y;
}

float Camera::pixelsPerUnit() const {
  // A view 500 pixels high with an orthographicSize of 5 shows 10 units, which gives 50 pixels
  // each.
  return View().y / (2 * orthographicSize);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec3 c = gameObject().position();
  return {c.x + (v.x - 0.5f) * 2 * halfWidth(), c.y + (v.y - 0.5f) * 2 * orthographicSize,
          c.z + v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  Vec3 c = gameObject().position();
  return {(w.x - c.x) / (2 * halfWidth()) + 0.5f, (w.y - c.y) / (2 * orthographicSize) + 0.5f,
          w.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  const Vec2 size = Screen();
  const Vec2 view = View();
  // With viewMin.x 0.25 and viewSize.x 0.5 on a screen 800 wide, the view starts at 200 and is 400
  // wide, so pixel 400 becomes 0.5.
  return ViewportToWorldPoint(
      {(s.x - viewMin.x * size.x) / view.x, (s.y - viewMin.y * size.y) / view.y, s.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  const Vec2 size = Screen();
  const Vec2 view = View();
  Vec3 v = WorldToViewportPoint(w);
  return {viewMin.x * size.x + v.x * view.x, viewMin.y * size.y + v.y * view.y, v.z};
}

}  // namespace eng
