#include "items/lighting.h"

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

void Lighting::OnFirstFrame() {
  CheckHeart::comboInt = 0;
  FindTouchHandler(*this, multi, checkMultiTouch);
}

// A burrowed cap or ghost lies at a random turn; every other corpse takes the strike's own.
void Lighting::OnTriggerEnter(eng::GameObject& other) {
  const CheckMultiTouch* touch = checkMultiTouch.get();
  if (!touch || other.removing()) return;
  const std::string& tag = other.tag();
  const float own = gameObject().rotation();
  const auto random = [this] { return static_cast<float>(engine().random().Range(0, 360)); };
  if (tag == tags::kZombie) {
    KillByItem(other, CorpseOf(other, &ZombieMovement::cadaverLighting), own, touch->zombieScore);
  } else if (tag == tags::kDog) {
    KillByItem(other, CorpseOf(other, &DogBOSS::cadaverLighting), own, touch->dogScore);
  } else if (tag == tags::kMotherChild) {
    KillByItem(other, CorpseOf(other, &MotherChildBOSS::cadaverLighting), own, touch->motherScore);
  } else if (tag == tags::kCapYellow) {
    KillByItem(other, CorpseOf(other, &CapYellowBOSS::cadaverLighting), own, touch->capScore);
  } else if (tag == tags::kCapYellowBurrowed) {
    KillByItem(other, CorpseOf(other, &CapYellowBOSS::cadaverLighting), random(), touch->capScore);
  } else if (tag == tags::kGhosts) {
    KillByItem(other, CorpseOf(other, &CapYellowBOSS::cadaverLighting), own, touch->ghostsScore);
  } else if (tag == tags::kUntagged && other.GetComponent<GhostsBOSS>()) {
    KillByItem(other, CorpseOf(other, &CapYellowBOSS::cadaverLighting), random(),
               touch->ghostsScore);
  } else if (tag == tags::kChildZombie) {
    KillByItem(other, CorpseOf(other, &ChildZombieBoss::cadaverLighting), own,
               touch->childZombieScore);
  } else if (tag == tags::kHuge) {
    KillByItem(other, nullptr, 0, touch->hugeScore);
  }
}
