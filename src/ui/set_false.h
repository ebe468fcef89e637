// Hides its own object on "setfalse" (from a button or an animation's end).
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"

class SetFalse : public eng::Component {
 public:
  SetFalse() {
    RegisterAction("setfalse", [this] { setfalse(); });
  }

  void setfalse() { gameObject().SetActive(false); }
};
