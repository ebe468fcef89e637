// A button on a canvas: a touch that begins and ends inside its rectangle calls the named
// action of its target object (its own object when no target is set), passing its argument.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/sprite_name.h"

namespace eng {

// One call a button makes: `action` of `target` (the button's own object when unset), with
// `argument` and `number` as what it passes.
struct ButtonCall {
  ObjectRef target;
  std::string action;
  ObjectRef argument;
  int number = 0;
};

class Button final : public Component {
 public:
  // The click's call.
  ObjectRef target;
  std::string action;
  ObjectRef argument;
  int number = 0;
  std::vector<ButtonCall> alsoOnClick;  // further calls of a click, in order
  std::vector<ButtonCall> onPress;      // calls as a finger goes down on it
  bool interactable = true;
  float pressedScale = 1;      // the button's scale while a finger holds it
  std::string disabledSprite;  // its image's picture while it is not interactable

  // Calls the actions now, as a click does.
  void Click();
  // A finger went down on it, or left it without a click.
  void Press();
  void Release();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class RenderList;
  void Call(const ButtonCall& call);
  mutable SpriteNameCache disabled_name_;
};

}  // namespace eng
