// Effect sounds obey the "BtbSoundInt" setting read at the moment they play: when sounds are
// off the source is disabled instead of played.
#pragma once

#include "platform/audio.h"
#include "platform/prefs.h"

void PlayEffect(eng::AudioSource* source, const eng::AudioClip& clip, const eng::Prefs& prefs);
