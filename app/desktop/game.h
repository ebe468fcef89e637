// The desktop game: SDL set-up, the engine with the desktop's services, and the main loop.
#pragma once

#include "desktop/options.h"

namespace desktop {

// Runs the game until the window closes (or the screenshot is written); the exit status.
int RunGame(const Options& options);

}  // namespace desktop
