// Monster sounds: a monster plays the clip of its own sound source and obeys the button-sound
// setting ("BtbSoundInt", 0 = on) as it reads at that moment.
#pragma once

#include "platform/audio.h"
#include "platform/prefs.h"

// The setting as it reads now.
int BtbSoundNow(const eng::Prefs& prefs);
// Before the first frame: the source is switched off while the setting is 1 (sounds off).
void SwitchOffWhenSilent(eng::AudioSource* source, int btb_sound);
// Switches the source on and plays its clip when `btb_sound` is 0; otherwise switches it off.
void PlayWhenOn(eng::AudioSource* source, int btb_sound);
