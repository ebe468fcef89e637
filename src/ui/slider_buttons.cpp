/*
 * Binds two button actions that step the slider on the same object; without a slider they do
 * nothing.
 */
#include "ui/slider_buttons.h"

#include "platform/game_object.h"
#include "platform/slider.h"

SliderButtons::SliderButtons() {
  RegisterAction("Increase", [this] { Increase(); });
  RegisterAction("Decrease", [this] { Decrease(); });
}

void SliderButtons::Increase() {
  auto* slider = gameObject().GetComponent<eng::Slider>();
  if (!slider) return;
  // Held at the top bound: 0.95 with a step of 0.1 and a maximum of 1 gives 1, not 1.05.
  slider->SetValue(slider->value() + step > slider->maxValue() ? slider->maxValue()
                                                               : slider->value() + step);
}

void SliderButtons::Decrease() {
  auto* slider = gameObject().GetComponent<eng::Slider>();
  if (!slider) return;
  slider->SetValue(slider->value() - step < slider->minValue() ? slider->minValue()
                                                               : slider->value() - step);
}
