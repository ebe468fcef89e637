// An orthographic camera: converts between screen pixels, viewport (0 to 1) and world points.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class Camera final : public Component {
 public:
  float orthographicSize = 5;  // half the visible height, in world units

  float aspect() const;  // width over height of the screen
  // Screen z is the distance in front of the camera, as world z from the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  float halfWidth() const { return orthographicSize * aspect(); }

 private:
  Vec2 Screen() const;
};

}  // namespace eng
