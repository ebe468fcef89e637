#include "items/bomb.h"

#include "core/tags.h"
#include "items/item_kill.h"
#include "monsters/cap_yellow_boss.h"
#include "monsters/child_zombie_boss.h"
#include "monsters/dog_boss.h"
#include "monsters/ghosts_boss.h"
#include "monsters/mother_child_boss.h"
#include "monsters/zombie_movement.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "play/check_multi_touch.h"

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
  const std::string& tag = other.tag();
  const auto turn = [this] { return static_cast<float>(engine().random().Range(0, 360)); };
  if (tag == tags::kZombie) {
    KillByItem(other, CorpseOf(other, &ZombieMovement::cadaver), turn(), touch->zombieScore);
  } else if (tag == tags::kDog) {
    KillByItem(other, CorpseOf(other, &DogBOSS::cadaver), turn(), touch->dogScore);
  } else if (tag == tags::kMotherChild) {
    KillByItem(other, CorpseOf(other, &MotherChildBOSS::cadaver), turn(), touch->motherScore);
  } else if (tag == tags::kCapYellow || tag == tags::kCapYellowBurrowed) {
    KillByItem(other, CorpseOf(other, &CapYellowBOSS::cadaver), turn(), touch->capScore);
  } else if (tag == tags::kGhosts || (tag == tags::kUntagged && other.GetComponent<GhostsBOSS>())) {
    KillByItem(other, CorpseOf(other, &CapYellowBOSS::cadaver), turn(), touch->ghostsScore);
  } else if (tag == tags::kChildZombie) {
    KillByItem(other, CorpseOf(other, &ChildZombieBoss::cadaver), turn(), touch->childZombieScore);
  } else if (tag == tags::kHuge) {
    KillByItem(other, nullptr, 0, touch->hugeScore);
  }
}
