// Turns this frame's touches into button clicks: the topmost live button under a finger when
// it goes down is clicked if the finger is still over it when it lifts.
#pragma once

#include <vector>

#include "platform/ref.h"

namespace eng {

class Button;
class Engine;

class ButtonInput {
 public:
  // Frame step, right after the input step.
  void Dispatch(Engine& engine);
  // The finger no longer presses its button (a scroll view took it for a drag).
  void Cancel(int finger);

 private:
  struct Press {
    int finger;
    Ref<Button> button;
  };
  std::vector<Press> pressed_;
};

}  // namespace eng
