// A picture in the world, drawn at its object's position, rotation and scale.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite_name.h"

namespace eng {

class Animator;
class SkeletonAnimation;

class SpriteRenderer final : public Component {
 public:
  std::string sprite;  // art name, e.g. "zombie/walk"
  Vec2 size{1, 1};     // world units at scale 1
  Color color;
  int sortingOrder = 0;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class RenderList;
  // What the render list remembers between frames.
  mutable SpriteNameCache name_;
  mutable std::size_t looks_for_ = ~std::size_t{0};  // component count the two below were found at
  mutable const Animator* animator_ = nullptr;
  mutable const SkeletonAnimation* skeleton_ = nullptr;
};

}  // namespace eng
