#include "platform/button.h"

#include "platform/game_object.h"
#include "platform/log.h"

namespace eng {

void Button::Click() {
  if (!interactable || action.empty()) return;
  GameObject* receiver = target ? target.get() : &gameObject();
  if (!receiver->SendAction(action))
    Log::Warning("button \"" + gameObject().name() + "\": no action \"" + action + "\"");
}

}  // namespace eng
