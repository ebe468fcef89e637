#include "platform/button.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/quoted.h"

namespace eng {

void Button::Call(const ButtonCall& call) {
  if (call.action.empty()) return;
  GameObject* receiver = call.target.id().serial != 0 ? call.target.get() : &gameObject();
  if (!receiver) return;  // its target has gone
  if (!receiver->SendAction(call.action, {call.argument.get(), call.number}))
    Log::Warning("button " + Quoted(gameObject().name()) + ": no action " + Quoted(call.action));
}

void Button::Click() {
  if (!interactable) return;
  Release();
  const ObjectId self = gameObject().id();
  Call({target, action, argument, number});
  const std::vector<ButtonCall> more = alsoOnClick;  // an action may change the list
  for (const ButtonCall& call : more)
    if (ResolveObject(self)) Call(call);
}

void Button::Press() {
  if (pressedScale != 1) gameObject().SetLocalScale({pressedScale, pressedScale, 1});
  const ObjectId self = gameObject().id();
  const std::vector<ButtonCall> calls = onPress;
  for (const ButtonCall& call : calls)
    if (ResolveObject(self)) Call(call);
}

void Button::OnEnabled() {
  engine().buttons().Add(*this);
}
void Button::OnDisabled() {
  engine().buttons().Drop(*this);
}

void Button::Release() {
  if (pressedScale != 1) gameObject().SetLocalScale({1, 1, 1});
}

}  // namespace eng
