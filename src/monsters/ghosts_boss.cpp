/*
 * Runs the burrow as a timed routine beside the per-frame walk. The routine only surfaces the
 * ghost; the move to a new place waits until `OnFrame` finds `isShow` set.
 */
#include "monsters/ghosts_boss.h"

#include "core/effect_sound.h"
#include "core/tags.h"
#include "platform/engine.h"

void GhostsBOSS::OnFirstFrame() {
  btbSoundIntt = BtbSoundNow(engine().prefs());
  audiSourc = gameObject().GetComponent<eng::AudioSource>();
  SwitchOffWhenSilent(audiSourc.get(), btbSoundIntt);
  anima = gameObject().GetComponent<eng::Animator>();
  TakeHeightAndSpeed(reeSpawm);
}

void GhostsBOSS::OnFrame() {
  WalkDown();
  if (!isPosition && gameObject().position().y < static_cast<float>(delayPosition)) {
    BurrowSound(audiSourc.get(), btbSoundIntt);
    Burrow(anima.get(), tags::kUntagged);
    StartRoutine(DelayTrueAnim());
  }
  if (isShow) Jump();
}

eng::Routine GhostsBOSS::DelayTrueAnim() {
  co_await eng::WaitSeconds(kBurrowSeconds);
  Surface(anima.get(), tags::kGhosts);
}

void GhostsBOSS::Jump() {
  eng::Random& random = engine().random();
  const float x = random.Range(-kJumpMaxX, kJumpMaxX);
  const float y = random.Range(kJumpMinY, kJumpMaxY);
  gameObject().SetPosition({x, y, 0});
  // Cleared here so that one surfacing gives one jump; left set, the ghost would land somewhere
  // new on every frame.
  isShow = false;
}
