// Gives an object the action "Hide", which its own animation calls at its end (the combo
// badges pop up and hide themselves).
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"

class SelfHide : public eng::Component {
 public:
  SelfHide() {
    RegisterAction("Hide", [this] { gameObject().SetActive(false); });
  }
};
