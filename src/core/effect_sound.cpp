#include "core/effect_sound.h"

#include "core/saved_keys.h"

void PlayEffect(eng::AudioSource* source, const eng::AudioClip& clip, const eng::Prefs& prefs) {
  if (!source) return;
  if (prefs.GetInt(keys::kBtbSoundInt, keys::kOn) != keys::kOn) {
    source->SetEnabled(false);
    return;
  }
  source->SetEnabled(true);
  source->clip = clip;
  source->Play();
}
