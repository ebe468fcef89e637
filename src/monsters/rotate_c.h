// Spins its object in the plane of the screen, `speed` degrees per second.
#pragma once

#include "platform/component.h"

class RotateC : public eng::Component {
 public:
  float speed = 0;

  void OnFrame() override;
};
