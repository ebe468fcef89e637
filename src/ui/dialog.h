// An animated dialog: "dialog_open" as it opens and "dialog_hide" as it closes, played by the
// animator of its own object, whose animations call OpenComplete and CloseComplete at their
// ends. What it shows and hides is its root: `dialogRoot` when set, else its own object. The
// buttons under its root take presses only between OpenComplete and the next Close.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace eng {
class Animator;
}

class Dialog : public eng::Component {
 public:
  eng::ObjectRef dialogRoot;
  bool _isOpened = false;

  Dialog();

  virtual void Open();
  virtual void OpenComplete();
  void Close();
  void CloseComplete();

 private:
  eng::GameObject& Root() const;
  void TakePresses(bool take);
  // The own animator, switched on and moved at once to `state`; without one, the animation's
  // end comes at once.
  void PlayState(const char* state, void (Dialog::*at_end)());
};
