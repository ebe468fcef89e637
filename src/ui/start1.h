// The title screen's touch switch, worked by the screen's own animation: "SetAc" 0 as the screen
// leaves lets touches pass through it, so a button pressed on a leaving screen does nothing, and
// "SetAc" 1 as it comes in takes them again.
#pragma once

#include "platform/component.h"

class Start1 final : public eng::Component {
 public:
  Start1();
  void SetAc(int a);
};
