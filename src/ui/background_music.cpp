/*
 * Checks the music setting once, at the first frame: off disables the audio source, and a missing
 * setting counts as on.
 */
#include "ui/background_music.h"

#include "core/saved_keys.h"
#include "platform/engine.h"

void BackgroundMusic::OnFirstFrame() {
  auto* music = gameObject().GetComponent<eng::AudioSource>();
  if (!music) return;
  if (engine().prefs().GetInt(keys::kBGsoundInt, keys::kOn) != keys::kOn) {
    music->SetEnabled(false);
    return;
  }
  music->Play();
}
