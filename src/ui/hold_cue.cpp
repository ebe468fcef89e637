/*
 * Lights a row of dots in step with the time the boss's animator has spent in "Hold", and darkens
 * them outside it.
 */
#include "ui/hold_cue.h"

#include <algorithm>

#include "platform/animator.h"
#include "platform/game_object.h"

void HoldCue::OnFrame() {
  const eng::Animator* machine = boss.get();
  const bool holding = machine && machine->enabled() && machine->stateName() == "Hold";
  const float done = holding && holdSeconds > 0 ? machine->stateTime() / holdSeconds : 0;
  // Adding 0.999 before the cut rounds up: with 4 dots, 0.3 done gives 2.199, so 2 light, while 0
  // lights none.
  const auto lit = static_cast<std::size_t>(
      std::clamp(done, 0.0f, 1.0f) * static_cast<float>(dots.size()) + 0.999f);
  for (std::size_t i = 0; i < dots.size(); ++i)
    if (eng::GameObject* dot = dots[i].get()) dot->SetActive(holding && i < lit);
}
