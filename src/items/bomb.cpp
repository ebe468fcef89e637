#include "items/bomb.h"

#include "items/item_kill.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "play/check_multi_touch.h"
#include "play/monster_kinds.h"

void Bomb::OnFirstFrame() {
  CheckHeart::comboInt = 0;
  FindTouchHandler(*this, multi, checkMultiTouch);
}

// Strictly between the two markers just outside the screen's bottom and top edges.
bool Bomb::OnScreen(const eng::GameObject& other) const {
  const CheckMultiTouch* touch = checkMultiTouch.get();
  const eng::GameObject* down = touch ? touch->checkDown.get() : nullptr;
  const eng::GameObject* up = touch ? touch->checkUp.get() : nullptr;
  const float y = other.position().y;
  return down && up && y > down->position().y && y < up->position().y;
}

void Bomb::OnTriggerEnter(eng::GameObject& other) {
  const CheckMultiTouch* touch = checkMultiTouch.get();
  if (!touch || other.removing() || !OnScreen(other)) return;
  const MonsterKind* kind = FindMonsterKind(other.tag());
  if (!kind || !kind->itemsKill || !kind->itemsKill(other)) return;
  // Every corpse lies at a random turn, drawn for each kind that has corpses, even when this
  // monster's is missing.
  float turn = 0;
  if (kind->body.corpse) turn = static_cast<float>(engine().random().Range(0, 360));
  KillByItem(other, *kind, CorpseUse::Touch, turn, touch->*kind->score);
}
