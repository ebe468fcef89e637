// ALSA's own complaints (a machine with no sound card prints a screenful of them when the
// sound device is opened) go to the game's log as debug lines, not to the terminal; the game
// says in one line of its own that it plays silently.
#pragma once

namespace desktop {

// Call before the sound device is opened; does nothing where the game is built without ALSA.
void SendAlsaLinesToTheLog();

}  // namespace desktop
