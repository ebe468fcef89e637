// A slider widget: a bar filled from the left up to value, out of minValue to maxValue. It is
// drawn in its rectangle as the back picture and, over it, the part of the fill picture.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/sprite_name.h"

namespace eng {

class Slider final : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  std::string backSprite;
  std::string fillSprite;

  // How full the bar is, 0 to 1.
  float Fraction() const {
    const float span = maxValue - minValue;
    if (span <= 0) return 0;
    const float f = (value - minValue) / span;
    return f < 0 ? 0 : (f > 1 ? 1 : f);
  }

 private:
  friend class RenderList;
  mutable SpriteNameCache back_, fill_;
};

}  // namespace eng
