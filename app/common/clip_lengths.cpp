/*
 * Copies the length of each clip the bank names into the audio engine.
 */
#include "common/clip_lengths.h"

#include "common/sound_bank.h"

namespace app {

void TellClipLengths(eng::Audio& audio) {
  for (std::string_view name : ClipNames()) audio.SetClipSeconds(name, ClipSeconds(name));
}

}  // namespace app
