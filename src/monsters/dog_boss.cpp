#include "monsters/dog_boss.h"

#include "core/effect_sound.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "monsters/monster_bounds.h"
#include "monsters/zombie_movement.h"
#include "platform/engine.h"
#include "platform/sprite.h"
#include "waves/mode_spawner.h"

namespace {

// The run choice heights: a whole number from 0 to 4, all on the visible field.
constexpr int kLowestChoiceHeight = 0;
constexpr int kHighestChoiceHeight = 4;
// The run choice: one in five sprints, one in five runs diagonally, the rest keep running.
constexpr int kRunChoices = 5;
constexpr int kSprint = 0;
constexpr int kDiagonal = 1;
constexpr float kSprintBonus = 1.0f;
constexpr float kDiagonalBonus = 0.2f;
constexpr float kBarkBelow = 0;
// Drawing order of the fifth and sixth part of the art, by run.
constexpr std::size_t kFrontPart = 5;
constexpr std::size_t kBackPart = 4;
constexpr int kCheoFrontOrder = 11;
constexpr int kCheoBackOrder = 3;
constexpr int kStraightOrder = 5;

const eng::Vec3 kStraightDown{0, -1, 0};

void SetOrder(eng::GameObject& part, int order) {
  if (auto* picture = part.GetComponent<eng::SpriteRenderer>()) picture->sortingOrder = order;
}

}  // namespace

void DogBOSS::OnFirstFrame() {
  btbSoundInt = BtbSoundNow(engine().prefs());
  audiSour = gameObject().GetComponent<eng::AudioSource>();
  SwitchOffWhenSilent(audiSour.get(), btbSoundInt);
  eng::GameObject* button = engine().FindWithTag(tags::kMeatbtb);
  meatBtb = button;
  eachItem = button ? button->GetComponent<EachItem>() : nullptr;
  ShowMeatSign(false);
  animt = gameObject().GetComponent<eng::Animator>();
  direction = kStraightDown;
  randomPosition = engine().random().Range(kLowestChoiceHeight, kHighestChoiceHeight + 1);
  if (!gameObject().ActiveInHierarchy()) return;
  eng::GameObject* spawner = FindModeSpawner(engine());
  reeSpawm = spawner;
  speed = SpeedGeneralOf(spawner, speed);
}

void DogBOSS::OnFrame() {
  eng::GameObject& self = gameObject();
  Bark();
  if (OutsideBounds(self.position(), pos, posX, posY)) engine().Remove(self);
  if (self.position().y <= MeatLine()) {
    RunStep();
    ShowMeatSign(false);
  }
  SortParts();
  if (isMeat || isPositon) return;
  if (self.position().y < static_cast<float>(randomPosition)) ChooseRun();
}

// The bark, once, on the first frame below height 0 with sounds on.
void DogBOSS::Bark() {
  if (isGet) return;
  btbSoundInt = BtbSoundNow(engine().prefs());
  if (gameObject().position().y >= kBarkBelow || btbSoundInt != keys::kOn) return;
  PlayWhenOn(audiSour.get(), btbSoundInt);
  isGet = true;
  btbSoundInt = keys::kOff;
}

void DogBOSS::SortParts() {
  eng::GameObject& self = gameObject();
  if (self.childCount() <= kFrontPart) return;
  const bool diagonal = animt && animt->GetBool("isCheo");
  SetOrder(self.Child(kFrontPart), diagonal ? kCheoFrontOrder : kStraightOrder);
  SetOrder(self.Child(kBackPart), diagonal ? kCheoBackOrder : kStraightOrder);
}

void DogBOSS::ChooseRun() {
  eng::Random& random = engine().random();
  const int choice = random.Range(0, kRunChoices);
  if (choice == kSprint) {
    speed += kSprintBonus;
  } else if (choice == kDiagonal) {
    direction = dirCheo;
    speed += kDiagonalBonus;
    if (random.Range(0, 2) == 1) {
      direction.x = -direction.x;
      Mirror();
    }
    SetCheo(true);
  }
  isPositon = true;
}

void DogBOSS::RunStep() {
  gameObject().Translate(direction * (speed * engine().time().deltaTime()));
}

void DogBOSS::OnTriggerEnter(eng::GameObject& other) {
  if (other.CompareTag(tags::kMeat)) ShowMeatSign(true);
}

// Leaving a meat lure sends the dog straight down for good: it makes no run choice after it.
void DogBOSS::OnTriggerLeave(eng::GameObject& other) {
  if (!other.CompareTag(tags::kMeat)) return;
  ShowMeatSign(false);
  direction = kStraightDown;
  SetCheo(false);
  RunStep();
  isMeat = true;
}

void DogBOSS::OnCollisionBegin(eng::GameObject& other) {
  const std::string& tag = other.tag();
  if (tag == tags::kWall) {
    direction.x = -direction.x;
    Mirror();
  } else if (tag == tags::kDog) {
    if (auto* dog = other.GetComponent<DogBOSS>()) dog->TurnStraightDown();
    TurnStraightDown();
  } else if (tag == tags::kZombie) {
    if (auto* zombie = other.GetComponent<ZombieMovement>()) zombie->direction = {0, 1, 0};
    TurnStraightDown();
  } else if (tag == tags::kGhosts || tag == tags::kMotherChild || tag == tags::kCapYellow ||
             tag == tags::kChild || tag == tags::kChildZombie) {
    TurnStraightDown();
  }
}

// Keeps the mirroring and any speed bonus; a dog that has not chosen its run still will.
void DogBOSS::TurnStraightDown() {
  direction = kStraightDown;
  SetCheo(false);
}

void DogBOSS::SetCheo(bool diagonal) {
  if (eng::Animator* a = animt.get()) a->SetBool("isCheo", diagonal);
}

void DogBOSS::Mirror() {
  eng::Vec3 s = gameObject().localScale();
  gameObject().SetLocalScale({-s.x, s.y, s.z});
}

void DogBOSS::ShowMeatSign(bool shown) {
  if (eng::GameObject* sign = waringHaveMeat.get()) sign->SetActive(shown);
}

float DogBOSS::MeatLine() const {
  const EachItem* item = eachItem.get();
  return item ? item->MeatLine() : EachItem::kNoMeatLine;
}
