// What a front end draws this frame: plain items in drawing order. The game never draws.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

class Engine;

struct DrawItem {
  enum class Kind { Sprite, Text };
  enum class Space { World, Canvas };  // world units, or canvas units of the reference screen
  Kind kind = Kind::Sprite;
  Space space = Space::World;
  std::string sprite;  // art name for sprites
  std::string text;    // for text
  Vec2 center;
  Vec2 size;           // for text: the box it is laid out in
  float rotation = 0;  // degrees, counter-clockwise
  bool flipX = false;
  Color color;
  float fontSize = 0;
  int align = 1;  // 0 left, 1 centre, 2 right
};

class RenderList {
 public:
  // Frame step: gathers every visible sprite, image and text of the engine, back to front.
  void Build(const Engine& engine);
  const std::vector<DrawItem>& items() const { return items_; }

 private:
  std::vector<DrawItem> items_;
};

}  // namespace eng
