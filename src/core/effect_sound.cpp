/*
 * Applies the sound setting to a source, passing over a null one; PlayEffect reads the setting
 * itself, the other two take it from the caller.
 */
#include "core/effect_sound.h"

#include "core/saved_keys.h"

int BtbSoundNow(const eng::Prefs& prefs) {
  return prefs.GetInt(keys::kBtbSoundInt, keys::kOn);
}

// This never switches a source on, so one that is already off stays off.
void SwitchOffWhenSilent(eng::AudioSource* source, int btb_sound) {
  if (source && btb_sound == keys::kOff) source->SetEnabled(false);
}

void PlayWhenOn(eng::AudioSource* source, int btb_sound) {
  if (!source) return;
  const bool on = btb_sound == keys::kOn;
  source->SetEnabled(on);
  if (on) source->Play();
}

void PlayEffect(eng::AudioSource* source, const eng::AudioClip& clip, const eng::Prefs& prefs) {
  if (!source) return;
  source->clip = clip;
  PlayWhenOn(source, BtbSoundNow(prefs));
}
