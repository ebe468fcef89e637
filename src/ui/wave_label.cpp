/*
 * Rewrites the label's text each frame from the wave bar's slider, and leaves it alone when the
 * slider or the label is missing.
 */
#include "ui/wave_label.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/slider.h"
#include "waves/level_manager.h"

void WaveLabel::OnFrame() {
  const auto* bar = gameObject().GetComponent<eng::Slider>();
  eng::Text* label = text.get();
  if (!bar || !label) return;
  const int wave = std::max(static_cast<int>(bar->value()), 1);
  const LevelManager* data = level.get();
  // The larger count wins, so a bar whose maximum is not set yet still shows the level's own
  // number.
  const int waves = std::max(static_cast<int>(bar->maxValue()), data ? data->timesWaveInt : 0);
  label->SetText(waves > 0 && wave >= waves
                     ? "final wave"
                     : "wave " + std::to_string(wave) + "/" + std::to_string(waves));
}
