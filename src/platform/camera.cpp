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

float Camera::aspect() const {
  Vec2 s = Screen();
  return s.y > 0 ? s.x / s.y : 1.0f;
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
  Vec2 size = Screen();
  return ViewportToWorldPoint({s.x / size.x, s.y / size.y, s.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec2 size = Screen();
  Vec3 v = WorldToViewportPoint(w);
  return {v.x * size.x, v.y * size.y, v.z};
}

}  // namespace eng
