/*
 * Turns presses, releases and clicks into named actions sent to objects. Press, Release and Click
 * each hand a list to CallEach, which passes its entries one by one to Call. Since an action may
 * remove the button itself, the code holds its object's id and resolves it again before going on.
 */
#include "platform/button.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/quoted.h"
#include "platform/widgets.h"

namespace eng {

GameObject* Button::Receiver(const ButtonCall& call) const {
  // The id tells an unset target from one that has gone; testing the pointer instead would send a
  // removed target's call to the button's own object.
  return call.target.id().serial != 0 ? call.target.get() : &gameObject();
}

void Button::Call(const ButtonCall& call) {
  if (call.action.empty()) return;
  GameObject* receiver = Receiver(call);
  if (!receiver) return;
  if (!receiver->SendAction(call.action, {call.argument.get(), call.number}))
    Log::Warning("button " + Quoted(gameObject().name()) + ": no action " + Quoted(call.action));
}

bool Button::TakesPresses() const {
  return interactable_ && GroupsInteractable(gameObject());
}

void Button::Click() {
  if (!TakesPresses()) return;
  // Taken before Release, whose calls may remove this button; after that no member may be touched
  // until the id resolves.
  const ObjectId self = gameObject().id();
  Release();
  if (ResolveObject(self)) CallEach(onClick);
}

void Button::Press() {
  if (pressedScale != 1) gameObject().SetLocalScale({pressedScale, pressedScale, 1});
  CallEach(onPress);
}

void Button::OnEnabled() {
  engine().buttons().Add(*this);
}
void Button::OnDisabled() {
  engine().buttons().Drop(*this);
}

void Button::Release() {
  if (pressedScale != 1) gameObject().SetLocalScale({1, 1, 1});
  CallEach(onRelease);
}

// A copy: an action may change the list, or remove the button.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point
void Button::CallEach(std::vector<ButtonCall> calls) {
  const ObjectId self = gameObject().id();
  for (const ButtonCall& call : calls)
    if (ResolveObject(self)) Call(call);
}

}  // namespace eng
