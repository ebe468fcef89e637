// What the killing items share: finding the touch handler (scores and screen-edge markers) and
// a kill that leaves a corpse, adds the kind's points and removes the monster. Item kills count
// for no achievement and no combo.
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/template.h"

class CheckMultiTouch;

// Finds the object tagged "MultiTouch" and its touch handler.
void FindTouchHandler(const eng::Component& item, eng::ObjectRef& multi,
                      eng::Ref<CheckMultiTouch>& handler);

// A copy of `corpse` (when there is one) where the monster is, turned by `rotation` degrees;
// then `score` points and the monster goes.
void KillByItem(eng::GameObject& monster, const eng::Template* corpse, float rotation, int score);

// A corpse template of the monster's kind component, or nullptr when it has none.
template <class Monster>
const eng::Template* CorpseOf(const eng::GameObject& monster, eng::Template Monster::*corpse) {
  const Monster* kind = monster.GetComponent<Monster>();
  return kind && kind->*corpse ? &(kind->*corpse) : nullptr;
}
