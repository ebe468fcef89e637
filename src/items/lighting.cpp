#include "items/lighting.h"

#include "items/item_kill.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "play/check_multi_touch.h"
#include "play/monster_kinds.h"

void Lighting::OnFirstFrame() {
  CheckHeart::comboInt = 0;
  FindTouchHandler(*this, multi, checkMultiTouch);
}

// A burrowed cap or ghost lies at a random turn; every other corpse takes the strike's own.
void Lighting::OnTriggerEnter(eng::GameObject& other) {
  const CheckMultiTouch* touch = checkMultiTouch.get();
  if (!touch || other.removing()) return;
  const MonsterKind* kind = FindMonsterKind(other.tag());
  if (!kind || !kind->itemsKill || !kind->itemsKill(other)) return;
  float turn = gameObject().rotation();
  if (kind->buried) turn = static_cast<float>(engine().random().Range(0, 360));
  KillByItem(other, *kind, CorpseUse::Lighting, turn, touch->*kind->score);
}
