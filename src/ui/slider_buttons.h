// Step buttons beside a slider: each press moves the slider of its own object by `step`,
// held within the slider's bounds.
#pragma once

#include "platform/component.h"

class SliderButtons : public eng::Component {
 public:
  float step = 0.1f;

  SliderButtons();

  void Increase();
  void Decrease();
};
