// The reference screen the game is laid out on, in its pixels: portrait, 720 by 1280, y up.
// Canvases have its size; each front end fits it into its window and hands fingers over in it.
#pragma once

#include "platform/math.h"

namespace eng {

inline constexpr Vec2 kReferenceScreen{720, 1280};

}  // namespace eng
