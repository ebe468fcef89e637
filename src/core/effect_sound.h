// Effect sounds obey the "BtbSoundInt" setting (0 = on) as it reads at the moment they play:
// when sounds are off the source is switched off instead of played.
#pragma once

#include "platform/audio.h"
#include "platform/prefs.h"

// The setting as it reads now.
int BtbSoundNow(const eng::Prefs& prefs);
// At start-up: the source is switched off while the setting is 1 (sounds off).
void SwitchOffWhenSilent(eng::AudioSource* source, int btb_sound);
// Switches the source on and plays its clip when `btb_sound` is 0; otherwise switches it off.
void PlayWhenOn(eng::AudioSource* source, int btb_sound);
// Plays `clip` on the source if the setting reads "on" now.
void PlayEffect(eng::AudioSource* source, const eng::AudioClip& clip, const eng::Prefs& prefs);
