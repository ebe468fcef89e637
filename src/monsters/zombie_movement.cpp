/*
 * Moves a zombie against its `direction` vector, at a speed taken from the spawner on the first
 * frame. The walk is chosen once; after that only collisions change it, either by flipping x at a
 * wall or by turning it straight down. Triggers touch nothing but the meat sign, while the meat
 * line decides in `OnFrame` whether it moves at all.
 */
#include "monsters/zombie_movement.h"

#include "core/tags.h"
#include "monsters/dog_boss.h"
#include "monsters/monster_bounds.h"
#include "platform/engine.h"
#include "waves/mode_spawner.h"
#include "waves/spawm_tranform_auto.h"
#include "waves/survival_manager.h"

namespace {

constexpr float kDiagonalLength = 1.3f;
constexpr float kSpeedAfterHugeBump = 1.6f;

// The diagonal walk vector: unit (2, 1.5) scaled to 1.3, x negated for the right side.
eng::Vec3 Diagonal(float side) {
  // (2, 1.5) has length 2.5, so its unit vector is (0.8, 0.6) and the result for side 1 is (1.04,
  // 0.78, 0).
  return eng::Vec3{side * 2, 1.5f, 0}.Normalized() * kDiagonalLength;
}

}  // namespace

// The animator must be found here, because `ChooseDirection` sets its bool on the first frame.
void ZombieMovement::OnCreate() {
  eng::GameObject* button = engine().FindWithTag(tags::kMeatbtb);
  meatBtb = button;
  eachItem = button ? button->GetComponent<EachItem>() : nullptr;
  anim = gameObject().GetComponent<eng::Animator>();
  ShowMeatSign(false);
}

void ZombieMovement::OnFirstFrame() {
  ChooseDirection();
  if (!gameObject().ActiveInHierarchy()) return;
  eng::GameObject* spawner = FindModeSpawner(engine());
  reSpawm = spawner;
  speed = SpeedGeneralOf(spawner, speed);
}

void ZombieMovement::ChooseDirection() {
  // Either flag is enough, and both are read only once, so a later change does not turn zombies
  // already walking.
  const bool diagonal = SpawmTranformAuto::isdirection || SurvivalManager::isdirection;
  if (diagonal) {
    randomRightLeft = engine().random().Range(0, 2);
    if (randomRightLeft == 1) {
      direction = Diagonal(-1);
      Mirror();
    } else {
      direction = Diagonal(1);
    }
  } else {
    direction = {0, 1, 0};
  }
  if (eng::Animator* a = anim.get()) a->SetBool("isLeft", diagonal);
}

void ZombieMovement::OnFrame() {
  eng::GameObject& self = gameObject();
  if (OutsideBounds(self.position(), pos, posX, posY)) engine().Remove(self);
  // With no lure on the field the sign goes off here, without waiting for `OnTriggerLeave`.
  if (!engine().FindWithTag(tags::kMeat)) ShowMeatSign(false);
  if (self.position().y > MeatLine()) return;
  self.Translate(-direction * (speed * engine().time().deltaTime()));
  ShowMeatSign(false);
}

void ZombieMovement::OnTriggerEnter(eng::GameObject& other) {
  if (other.CompareTag(tags::kMeat)) ShowMeatSign(true);
}

void ZombieMovement::OnTriggerLeave(eng::GameObject& other) {
  if (other.CompareTag(tags::kMeat)) ShowMeatSign(false);
}

void ZombieMovement::OnCollisionBegin(eng::GameObject& other) {
  const std::string& tag = other.tag();
  if (tag == tags::kWall) {
    // Only the sideways part flips, so (1.04, 0.78) becomes (-1.04, 0.78) and the zombie keeps
    // descending at the same rate.
    direction.x = -direction.x;
    Mirror();
  } else if (tag == tags::kZombie) {
    TurnStraightDown();
    if (auto* zombie = other.GetComponent<ZombieMovement>()) zombie->direction = {0, 1, 0};
  } else if (tag == tags::kDog) {
    TurnStraightDown();
    if (auto* dog = other.GetComponent<DogBOSS>()) {
      // A dog runs along its `direction`, not against it, so its straight down has the opposite
      // sign to a zombie's.
      dog->direction = {0, -1, 0};
      if (eng::Animator* a = dog->animt.get()) a->SetBool("isCheo", false);
    }
  } else if (tag == tags::kHuge) {
    TurnStraightDown();
    // This bump also replaces the wave speed, and nothing here restores it.
    speed = kSpeedAfterHugeBump;
  } else if (tag == tags::kGhosts || tag == tags::kMotherChild || tag == tags::kCapYellow ||
             tag == tags::kChild || tag == tags::kChildZombie) {
    TurnStraightDown();
  }
}

void ZombieMovement::TurnStraightDown() {
  direction = {0, 1, 0};
  if (eng::Animator* a = anim.get()) a->SetBool("isLeft", false);
}

void ZombieMovement::Mirror() {
  eng::Vec3 s = gameObject().localScale();
  gameObject().SetLocalScale({-s.x, s.y, s.z});
}

void ZombieMovement::ShowMeatSign(bool shown) {
  if (eng::GameObject* sign = waringHaveMeat.get()) sign->SetActive(shown);
}

float ZombieMovement::MeatLine() const {
  const EachItem* item = eachItem.get();
  return item ? item->MeatLine() : EachItem::kNoMeatLine;
}
