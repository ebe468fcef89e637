// Where a combo badge may stand: moved as little as it must to lie inside the screen and off
// every HUD piece and every other badge on show (just below or just above one of them).
#pragma once

#include <vector>

#include "platform/widgets.h"

// The shift (canvas units) that brings `badge` into `screen` and clear of `hud`; when no
// height is clear it only comes into the screen.
eng::Vec2 BadgeShiftIntoView(eng::Rect badge, const eng::Rect& screen,
                             const std::vector<eng::Rect>& hud);
