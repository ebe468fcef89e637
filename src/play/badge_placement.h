// Where a combo badge may stand: moved as little as it must to lie inside the screen and
// below every HUD piece it would otherwise cover.
#pragma once

#include <vector>

#include "platform/widgets.h"

// The shift (canvas units) that brings `badge` into `screen` and clear of `hud`.
eng::Vec2 BadgeShiftIntoView(eng::Rect badge, const eng::Rect& screen,
                             const std::vector<eng::Rect>& hud);
