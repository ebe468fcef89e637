// A slider widget: a bar filled from the left up to value, out of minValue to maxValue. It is
// drawn in its rectangle as the back picture and, over it, the part of the fill picture.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/drawn_field.h"
#include "platform/sprite_name.h"

namespace eng {

class Slider final : public Component {
 public:
  float minValue() const { return min_value_; }
  float maxValue() const { return max_value_; }
  float value() const { return value_; }
  const std::string& backSprite() const { return back_sprite_; }
  const std::string& fillSprite() const { return fill_sprite_; }
  void SetMinValue(float v) { SetDrawn(*this, min_value_, v); }
  void SetMaxValue(float v) { SetDrawn(*this, max_value_, v); }
  void SetValue(float v) { SetDrawn(*this, value_, v); }
  void SetBackSprite(std::string_view sprite) { SetDrawn(*this, back_sprite_, sprite); }
  void SetFillSprite(std::string_view sprite) { SetDrawn(*this, fill_sprite_, sprite); }

  // How full the bar is, 0 to 1.
  float Fraction() const {
    const float span = max_value_ - min_value_;
    if (span <= 0) return 0;
    const float f = (value_ - min_value_) / span;
    return f < 0 ? 0 : (f > 1 ? 1 : f);
  }

 private:
  friend class RenderList;
  float min_value_ = 0;
  float max_value_ = 1;
  float value_ = 0;
  std::string back_sprite_;
  std::string fill_sprite_;
  mutable SpriteNameCache back_, fill_;
};

}  // namespace eng
