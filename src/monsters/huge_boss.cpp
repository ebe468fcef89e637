/*
 * Walks a boss down the field until it leaves its bounds or its hold animation kills it. `OnFrame`
 * covers the first end, which gives no score, count or pickup. `WaitAnitionFinish` covers the
 * second: it pays out, leaves the splash, starts the sound and hands the removal to a routine.
 */
#include "monsters/huge_boss.h"

#include <algorithm>

#include "core/effect_sound.h"
#include "core/saved_counter.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "monsters/monster_bounds.h"
#include "platform/engine.h"
#include "play/kill_count.h"
#include "play/score.h"

HugeBOSS::HugeBOSS() {
  // The animation's end event finds the method by this text, so it must match the action name in
  // the animation data.
  RegisterAction("WaitAnitionFinish", [this] { WaitAnitionFinish(); });
}

// It keeps the walking speed of its template: the spawner's wave speed is not for it.
void HugeBOSS::OnFirstFrame() {
  eng::Prefs& prefs = engine().prefs();
  fatInt = prefs.GetInt(keys::Object(keys::kHugeKilled), 0);
  btbSoundInt = BtbSoundNow(prefs);
  audiSour = gameObject().GetComponent<eng::AudioSource>();
  SwitchOffWhenSilent(audiSour.get(), btbSoundInt);
  animr = gameObject().GetComponent<eng::Animator>();
  // The guard matters because a limit of 0 would pull each boss to the middle. With a limit of 2,
  // an x of 2.6 becomes 2 and -2.6 becomes -2.
  if (seenWholeX > 0) {
    eng::Vec3 at = gameObject().position();
    at.x = std::clamp(at.x, -seenWholeX, seenWholeX);
    gameObject().SetPosition(at);
  }
}

void HugeBOSS::OnFrame() {
  eng::GameObject& self = gameObject();
  self.Translate({0, -speed * engine().time().deltaTime(), 0});
  if (OutsideBounds(self.position(), pos, posX, posY)) engine().Remove(self);
}

void HugeBOSS::WaitAnitionFinish() {
  eng::GameObject& self = gameObject();
  Score::score = SaturatingAdd(Score::score, hugeScore);
  KillCount::Add(self.tag());
  DropPickup();
  fatInt = CountUp(engine().prefs(), keys::Object(keys::kHugeKilled));
  const eng::Vec3 splash_at = self.childCount() > 0 ? self.Child(0).position() : self.position();
  engine().Instantiate(blood, splash_at, self.rotation());
  if (eng::Animator* animator = animr.get()) animator->SetEnabled(false);  // freezes its pose
  DeathSound();
  StartRoutine(DelayDestroy());
  // Stops the walk, since `OnFrame` can still run before the routine removes the object.
  speed = 0;
}

// Time rush drops any of its pickups, survival always the first, the level mode none.
void HugeBOSS::DropPickup() {
  if (item.empty()) return;
  const std::string& scene = engine().activeSceneName();
  std::size_t k = 0;
  if (scene == scenes::kTimeMode) {
    // The upper bound is exclusive: three pickups give an index of 0, 1 or 2.
    k = static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(item.size())));
  } else if (scene != scenes::kSurvival) {
    return;
  }
  eng::GameObject& self = gameObject();
  engine().Instantiate(item[k], self.position(), self.rotation());
}

void HugeBOSS::DeathSound() {
  // Once the sound has started the setting is not read again, so a second call passes "off" and
  // does not restart the clip.
  if (!isget) btbSoundInt = BtbSoundNow(engine().prefs());
  PlayWhenOn(audiSour.get(), btbSoundInt);
  if (btbSoundInt != keys::kOn) return;
  isget = true;
  btbSoundInt = keys::kOff;
}

// Gone on a later frame, so the kill's frame still shows it.
eng::Routine HugeBOSS::DelayDestroy() {
  co_await eng::WaitSeconds(0);
  engine().Remove(gameObject());
}
