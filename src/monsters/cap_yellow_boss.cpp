/*
 * Runs the cap's walk and its single burrow, in steps that take the animator, tag and sound source
 * as arguments so that a derived boss can use them too. The first frame draws the height and takes
 * the speed; every frame walks first, then tests the height. Burrowing raises `isPosition`, which
 * shuts that test from then on, and a timed routine does the surfacing.
 */
#include "monsters/cap_yellow_boss.h"

#include "core/effect_sound.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "monsters/monster_bounds.h"
#include "platform/engine.h"
#include "waves/mode_spawner.h"

void CapYellowBOSS::OnFirstFrame() {
  btbSoundInt = BtbSoundNow(engine().prefs());
  audiSour = gameObject().GetComponent<eng::AudioSource>();
  SwitchOffWhenSilent(audiSour.get(), btbSoundInt);
  animm = gameObject().GetComponent<eng::Animator>();
  TakeHeightAndSpeed(reSpawm);
}

void CapYellowBOSS::OnFrame() {
  WalkDown();
  // The drawn number is a depth below 0: with a `delayPosition` of 2 the cap burrows once its y is
  // under -2.
  if (isPosition || gameObject().position().y >= static_cast<float>(-delayPosition)) return;
  BurrowSound(audiSour.get(), btbSoundInt);
  Burrow(animm.get(), tags::kCapYellowBurrowed);
  StartRoutine(DelayTrueAnim());
}

eng::Routine CapYellowBOSS::DelayTrueAnim() {
  co_await eng::WaitSeconds(timerDelay);
  Surface(animm.get(), tags::kCapYellow);
}

void CapYellowBOSS::TakeHeightAndSpeed(eng::ObjectRef& spawner) {
  delayPosition = engine().random().Range(minValue, maxValue);
  // A boss that is inactive in the scene keeps the speed it has and looks up no spawner, though
  // its height is already drawn.
  if (!gameObject().ActiveInHierarchy()) return;
  eng::GameObject* found = FindModeSpawner(engine());
  spawner = found;
  speed = static_cast<int>(SpeedGeneralOf(found, static_cast<float>(speed)));
}

void CapYellowBOSS::WalkDown() {
  eng::GameObject& self = gameObject();
  if (OutsideBounds(self.position(), pos, posX, posY)) engine().Remove(self);
  self.Translate({0, -static_cast<float>(speed) * engine().time().deltaTime(), 0});
}

void CapYellowBOSS::BurrowSound(eng::AudioSource* source, int& btb_sound) {
  btb_sound = BtbSoundNow(engine().prefs());
  PlayWhenOn(source, btb_sound);
  if (btb_sound == keys::kOn) btb_sound = keys::kOff;
}

void CapYellowBOSS::Burrow(eng::Animator* animator, std::string_view burrowed_tag) {
  if (animator) animator->SetBool("isBurrowed", true);
  gameObject().SetTag(burrowed_tag);
  isPosition = true;
}

void CapYellowBOSS::Surface(eng::Animator* animator, std::string_view surfaced_tag) {
  isShow = true;
  if (animator) animator->SetBool("isBurrowed", false);
  gameObject().SetTag(surfaced_tag);
}
