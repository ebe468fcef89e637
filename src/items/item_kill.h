// What the killing items share: finding the touch handler (scores and screen-edge markers) and
// a kill that leaves a corpse, adds the kind's points and removes the monster. Item kills count
// for no achievement and no combo.
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "play/monster_kinds.h"

class CheckMultiTouch;

// Finds the object tagged "MultiTouch" and its touch handler.
void FindTouchHandler(const eng::Component& item, eng::ObjectRef& multi,
                      eng::Ref<CheckMultiTouch>& handler);

// The kind's corpse for `use` (when there is one) where the monster is, turned by `rotation`
// degrees; then `score` points, the kill counted as its kind, and the monster goes.
void KillByItem(eng::GameObject& monster, const MonsterKind& kind, CorpseUse use, float rotation,
                int score);
