// Tells the engine how long each clip of the sound bank plays, so that every source stops when
// its own clip ends; no length is written down anywhere else.
#pragma once

#include "platform/audio.h"

namespace app {

void TellClipLengths(eng::Audio& audio);

}  // namespace app
