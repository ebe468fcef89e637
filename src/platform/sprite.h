// A picture in the world, drawn at its object's position, rotation and scale.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class SpriteRenderer final : public Component {
 public:
  std::string sprite;  // art name, e.g. "zombie/walk"
  Vec2 size{1, 1};     // world units at scale 1
  Color color;
  int sortingOrder = 0;
};

}  // namespace eng
