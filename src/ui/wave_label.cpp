#include "ui/wave_label.h"

#include "platform/game_object.h"
#include "platform/slider.h"

void WaveLabel::OnFrame() {
  const auto* bar = gameObject().GetComponent<eng::Slider>();
  eng::Text* label = text.get();
  if (!bar || !label) return;
  const int wave = static_cast<int>(bar->value);
  const int waves = static_cast<int>(bar->maxValue);
  label->text = waves > 0 && wave >= waves
                    ? "final wave"
                    : "wave " + std::to_string(wave) + "/" + std::to_string(waves);
}
