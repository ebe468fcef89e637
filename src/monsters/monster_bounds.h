// Every monster removes itself once it is strictly outside its bounds: below `pos`, above
// `posY`, or farther than `posX` from the middle.
#pragma once

#include "platform/math.h"

inline bool OutsideBounds(eng::Vec3 p, float pos, float posX, float posY) {
  return p.y < pos || p.y > posY || p.x > posX || p.x < -posX;
}
