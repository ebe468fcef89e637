// An orthographic camera: converts between screen pixels, viewport (0 to 1 across the part of
// the screen it draws on) and world points.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class Camera final : public Component {
 public:
  float orthographicSize = 5;  // half the visible height, in world units
  // The part of the screen the camera draws on, as fractions of the screen from its
  // bottom-left corner: the whole screen unless a scene keeps strips of it for its own.
  Vec2 viewMin{0, 0};
  Vec2 viewSize{1, 1};

  float aspect() const;  // width over height of the camera's part of the screen
  // Screen z is the distance in front of the camera, as world z from the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  float halfWidth() const { return orthographicSize * aspect(); }
  // Screen pixels to a world unit.
  float pixelsPerUnit() const;

 private:
  Vec2 Screen() const;
  Vec2 View() const;  // the camera's part of the screen, in pixels
};

}  // namespace eng
