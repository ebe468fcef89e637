/*
 * Moves the child along `direction`, which the first frame picks and collisions change afterwards.
 * The speed is settled once, at the start, and scales that direction each frame. The cry is a
 * one-time step guarded by `isget`, tested in the same frame update as the bounds.
 */
#include "monsters/child_boss.h"

#include "core/effect_sound.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "monsters/monster_bounds.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "waves/mode_spawner.h"
#include "waves/spawm_tranform_auto.h"

namespace {

constexpr float kDiagonalLength = 1.2f;
constexpr float kCryBelow = -3.5f;
const eng::Vec3 kStraightDown{0, -1, 0};

}  // namespace

void ChildBOSS::OnFirstFrame() {
  btbSoundInt = BtbSoundNow(engine().prefs());
  audiSour = gameObject().GetComponent<eng::AudioSource>();
  SwitchOffWhenSilent(audiSour.get(), btbSoundInt);
  // (2, 1.5) has length 2.5, so the diagonal becomes (0.96, 0.72): at speed 5 the child goes 4.8
  // right and 3.6 up a second, 1.2 times as fast as straight down.
  direction = SpawmTranformAuto::isdirection
                  ? eng::Vec3{2, 1.5f, 0}.Normalized() * kDiagonalLength  // up and to the right
                  : kStraightDown;
  if (gameObject().ActiveInHierarchy()) TakeWaveSpeed();
}

// In time rush the child keeps its template's speed.
void ChildBOSS::TakeWaveSpeed() {
  if (engine().activeSceneName() == scenes::kTimeMode) return;
  eng::GameObject* spawner = FindModeSpawner(engine());
  reSpawm = spawner;
  speed = static_cast<int>(SpeedGeneralOf(spawner, static_cast<float>(speed)));
}

void ChildBOSS::OnFrame() {
  eng::GameObject& self = gameObject();
  if (OutsideBounds(self.position(), pos, posX, posY)) engine().Remove(self);
  if (self.position().y < kCryBelow && !isget && !CheckHeart::overgameIs) Cry();
  self.Translate(direction * (static_cast<float>(speed) * engine().time().deltaTime()));
}

void ChildBOSS::Cry() {
  btbSoundInt = BtbSoundNow(engine().prefs());
  PlayWhenOn(audiSour.get(), btbSoundInt);
  if (btbSoundInt == keys::kOn) btbSoundInt = keys::kOff;
  // Set with the sound off too, so switching it on later brings no late cry.
  isget = true;
}

void ChildBOSS::OnCollisionBegin(eng::GameObject& other) {
  const std::string& tag = other.tag();
  if (tag == tags::kWall) {
    // Only x turns, so a climbing child keeps climbing; one heading straight down has an x of 0
    // and goes on as before.
    direction.x = -direction.x;
  } else if (tag == tags::kDog || tag == tags::kZombie || tag == tags::kGhosts ||
             tag == tags::kCapYellow || tag == tags::kMotherChild || tag == tags::kChild ||
             tag == tags::kHuge) {
    direction = kStraightDown;
  }
}
