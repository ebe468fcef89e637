// Turns this frame's touches into button clicks: the topmost live button under a finger when
// it goes down is clicked if the finger is still over it when it lifts, and it still takes
// presses; otherwise its press is released without a click.
#pragma once

#include <vector>

#include "platform/math.h"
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
  // Buttons announce themselves while they are switched on: only those are looked at.
  void Add(Button& button);
  void Drop(Button& button);

 private:
  struct Press {
    int finger;
    Ref<Button> button;
  };
  Button* TopmostAt(Vec2 point) const;

  std::vector<Press> pressed_;
  std::vector<Button*> live_;  // in creation order
};

}  // namespace eng
