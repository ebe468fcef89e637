/*
 * Turns the animation's number into the canvas group's blocksRaycasts, 0 for off and anything else
 * for on, adding the group if the object has none.
 */
#include "ui/start1.h"

#include "platform/game_object.h"
#include "platform/widgets.h"

Start1::Start1() {
  RegisterAction("SetAc", [this](const eng::ActionArgs& args) { SetAc(args.number); });
}

void Start1::SetAc(int a) {
  eng::GameObject& self = gameObject();
  auto* group = self.GetComponent<eng::CanvasGroup>();
  if (!group) group = &self.AddComponent<eng::CanvasGroup>();
  group->blocksRaycasts = a != 0;
}
