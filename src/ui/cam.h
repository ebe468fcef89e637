// Fits the camera of its own object to the screen's shape: the known upright ratios get the
// half-height that keeps the field's width, any other keeps 5.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

class cam : public eng::Component {
 public:
  void OnFirstFrame() override { EnableCam(); }
  void EnableCam();

  // The half-height for a screen of `size` pixels.
  static float SizeFor(eng::Vec2 size);
};
