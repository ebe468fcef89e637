// A slider widget: a bar filled from minValue to value, out of maxValue.
#pragma once

#include "platform/component.h"

namespace eng {

class Slider final : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;

  // How full the bar is, 0 to 1.
  float Fraction() const {
    const float span = maxValue - minValue;
    if (span <= 0) return 0;
    const float f = (value - minValue) / span;
    return f < 0 ? 0 : (f > 1 ? 1 : f);
  }
};

}  // namespace eng
