/*
 * Plays the sound on the first frame unless the setting is off, then steps the monster down each
 * frame until the bounds check removes it.
 */
#include "monsters/child_zombie_boss.h"

#include "core/effect_sound.h"
#include "core/saved_keys.h"
#include "monsters/monster_bounds.h"
#include "platform/engine.h"

void ChildZombieBoss::OnFirstFrame() {
  btbSoundInt = BtbSoundNow(engine().prefs());
  audiSour = gameObject().GetComponent<eng::AudioSource>();
  if (btbSoundInt == keys::kOff) {
    SwitchOffWhenSilent(audiSour.get(), btbSoundInt);
    return;
  }
  if (eng::AudioSource* source = audiSour.get()) source->Play();
  btbSoundInt = keys::kOff;
}

void ChildZombieBoss::OnFrame() {
  eng::GameObject& self = gameObject();
  self.Translate({0, -speed * engine().time().deltaTime(), 0});
  // Checked after the step, so a move out of bounds is caught in the same frame.
  if (OutsideBounds(self.position(), pos, posX, posY)) engine().Remove(self);
}
