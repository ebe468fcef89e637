// A ring of dots around the huge boss that fills while a finger holds it, so the player sees how
// much longer to keep holding: one dot lights for each part of the hold that has passed.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace eng {
class Animator;
}  // namespace eng

class HoldCue : public eng::Component {
 public:
  eng::Ref<eng::Animator> boss;      // the boss's state machine, in its hold state while held
  std::vector<eng::ObjectRef> dots;  // in the order they light, clockwise from the top
  float holdSeconds = 1;             // how long the hold state plays

  void OnFrame() override;
};
