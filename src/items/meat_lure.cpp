/*
 * Collects the zombies and dogs that enter the lure's trigger and steps them, frame by frame,
 * towards the marker held by the meat button. The button is looked up on the first frame, and
 * without it or its marker nothing is pulled. Each pull also starts a routine that flips the
 * monster's scale over the following frames, apart from the movement itself.
 */
#include "items/meat_lure.h"

#include "core/tags.h"
#include "monsters/dog_boss.h"
#include "monsters/zombie_movement.h"
#include "platform/engine.h"
#include "play/check_heart.h"

namespace {

constexpr float kPullPerSpeed = 10;  // of speedMove, per second
constexpr float kWobbleStep = 0.1f;
constexpr eng::Vec3 kFacingLeft{-0.8f, 0.8f, 1};
constexpr eng::Vec3 kFacingRight{0.8f, 0.8f, 1};

void Face(const eng::ObjectRef& monster, eng::Vec3 scale) {
  if (eng::GameObject* o = monster.get()) o->SetLocalScale(scale);
}

}  // namespace

void MeatLure::OnFirstFrame() {
  CheckHeart::comboInt = 0;
  eng::GameObject* button = engine().FindWithTag(tags::kMeatbtb);
  meatBtb = button;
  eachItem = button ? button->GetComponent<EachItem>() : nullptr;
  zombieAndDog.clear();
}

void MeatLure::OnTriggerEnter(eng::GameObject& other) {
  if (other.CompareTag(tags::kZombie) || other.CompareTag(tags::kDog))
    zombieAndDog.emplace_back(&other);
}

// A monster that is gone, or has walked below the line, leaves the list; that ends the walk of
// the list for this frame.
void MeatLure::OnFrame() {
  const EachItem* item = eachItem.get();
  const eng::GameObject* marker = item ? item->meatEndedDrag.get() : nullptr;
  if (!marker) return;
  const eng::Vec3 meat = marker->position();
  const float dt = engine().time().deltaTime();
  for (std::size_t i = 0; i < zombieAndDog.size(); ++i) {
    eng::GameObject* monster = zombieAndDog[i].get();
    if (!monster || monster->position().y < meat.y) {
      zombieAndDog.erase(zombieAndDog.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
    // A zombie of speed 2 gives a `speedMove` of 1, so a pull of 10 units per second, or 0.2 in a
    // frame of 0.02 s. A monster without its movement component counts as speed 0 and stays put.
    speedMove = 0.5f * SpeedOf(*monster);
    monster->SetPosition(
        eng::MoveTowards(monster->position(), meat, speedMove * kPullPerSpeed * dt));
    StartRoutine(DelayLure(monster));
  }
}

float MeatLure::SpeedOf(const eng::GameObject& monster) const {
  if (monster.CompareTag(tags::kZombie)) {
    const auto* zombie = monster.GetComponent<ZombieMovement>();
    return zombie ? zombie->speed : 0;
  }
  const auto* dog = monster.GetComponent<DogBOSS>();
  return dog ? dog->speed : 0;
}

// The monster may go away between two waits, so it is held as a reference that Face checks anew at
// every flip. The flips fall at 0.1, 0.2, 0.4, 0.5 and 0.6 s.
eng::Routine MeatLure::DelayLure(eng::ObjectRef zombie) {
  co_await eng::WaitSeconds(kWobbleStep);
  Face(zombie, kFacingLeft);
  co_await eng::WaitSeconds(kWobbleStep);
  Face(zombie, kFacingRight);
  co_await eng::WaitSeconds(2 * kWobbleStep);
  Face(zombie, kFacingLeft);
  co_await eng::WaitSeconds(kWobbleStep);
  Face(zombie, kFacingRight);
  co_await eng::WaitSeconds(kWobbleStep);
  Face(zombie, kFacingLeft);
}
