// Where a canvas object is drawn and touched: a point p of its laid-out rectangle is shown at
// p * scale + shift, the product of its own scale and animated look (size, opacity, offset,
// each about the centre of its rectangle) and those of everything above it; masks above it
// clip it.
#pragma once

#include "platform/math.h"
#include "platform/widgets.h"

namespace eng {

class Animator;
class GameObject;

struct CanvasLook {
  Vec2 scale{1, 1};
  Vec2 shift;
  float alpha = 1;
  bool clipped = false;
  Rect clip;

  Vec2 At(Vec2 p) const { return {p.x * scale.x + shift.x, p.y * scale.y + shift.y}; }
  Rect Of(const Rect& r) const { return {At(r.min), {r.size.x * scale.x, r.size.y * scale.y}}; }
  // Whether a point lies inside the masks.
  bool Shows(Vec2 p) const { return !clipped || clip.Contains(p); }

  // The look of an object laid out at `r` inside this one: its animator (or none), its own
  // scale, and whether it masks what it holds.
  CanvasLook Inner(const Animator* animator, Vec3 own_scale, bool masks, const Rect& r) const;
  CanvasLook Inner(const GameObject& o, const Rect& r) const;
  // The look of `o` with everything above it.
  static CanvasLook Of(const GameObject& o);
};

Rect Intersection(const Rect& a, const Rect& b);

// Whether a touch at `point` lands on the widget: inside its shown rectangle and its masks.
bool TouchedAt(const RectTransform& rect, Vec2 point);
// Where the widget is drawn and touched: its rectangle with the looks above and at it.
Rect ShownRect(const RectTransform& rect);

}  // namespace eng
