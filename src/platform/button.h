// A button on a canvas: a touch that begins and ends inside its rectangle makes the button's
// calls, in order: each the named action of its target object (the button's own object when no
// target is set), passing its argument.
// Every press ends in exactly one release: lifted inside (before the click's calls), lifted
// outside, or cancelled. A button in a group that is not interactable takes no presses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/drawn_field.h"
#include "platform/ref.h"
#include "platform/sprite_name.h"

namespace eng {

// One call a button makes: `action` of `target` (the button's own object when unset), with
// `argument` and `number` as what it passes. What a call leaves out is empty.
struct ButtonCall {
  ObjectRef target{};
  std::string action{};
  ObjectRef argument{};
  int number = 0;
};

class Button final : public Component {
 public:
  std::vector<ButtonCall> onClick;    // calls of a click
  std::vector<ButtonCall> onPress;    // calls as a finger goes down on it
  std::vector<ButtonCall> onRelease;  // calls as that press ends, however it ends
  float pressedScale = 1;             // the button's scale while a finger holds it
  bool interactable() const { return interactable_; }
  // Its image's picture while it is not interactable.
  const std::string& disabledSprite() const { return disabled_sprite_; }
  void SetInteractable(bool on) { SetDrawn(*this, interactable_, on); }
  void SetDisabledSprite(std::string_view sprite) { SetDrawn(*this, disabled_sprite_, sprite); }

  // Calls the actions now, as a click does: the release, then the click's calls.
  void Click();
  // A finger went down on it; its press ended without a click (lifted outside, cancelled).
  void Press();
  void Release();
  // Whether a touch on it counts now: interactable, in groups that are.
  bool TakesPresses() const;
  // The object a call reaches: its target, or this button's own object when it names none;
  // nullptr when its target has gone.
  GameObject* Receiver(const ButtonCall& call) const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class RenderList;
  void Call(const ButtonCall& call);
  void CallEach(std::vector<ButtonCall> calls);
  bool interactable_ = true;
  std::string disabled_sprite_;
  mutable SpriteNameCache disabled_name_;
};

}  // namespace eng
