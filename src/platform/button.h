// A button on a canvas: a touch that begins and ends inside its rectangle calls the named
// action of its target object (its own object when no target is set).
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace eng {

class Button final : public Component {
 public:
  ObjectRef target;
  std::string action;
  bool interactable = true;

  // Calls the action now, as a click does.
  void Click();
};

}  // namespace eng
