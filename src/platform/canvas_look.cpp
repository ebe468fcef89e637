/*
 * Works out where a canvas object appears by folding the looks of its parents, outermost first,
 * into one scale, shift, opacity and clip. Of gathers the chain and calls Inner for each level;
 * ShownRect and TouchedAt both use the result, so drawing and touch agree.
 */
#include "platform/canvas_look.h"

#include <algorithm>
#include <vector>

#include "platform/animator.h"
#include "platform/game_object.h"

namespace eng {

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.min.x, b.min.x), y0 = std::max(a.min.y, b.min.y);
  const float x1 = std::min(a.min.x + a.size.x, b.min.x + b.size.x);
  const float y1 = std::min(a.min.y + a.size.y, b.min.y + b.size.y);
  // Rectangles that do not meet give a size of 0, not a negative one.
  return {{x0, y0}, {std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)}};
}

CanvasLook CanvasLook::Inner(const Animator* animator, Vec3 own_scale, bool masks,
                             const Rect& r) const {
  float size = 1, opacity = 1;
  Vec2 offset;
  if (animator && animator->controller) {
    size = animator->scale();
    opacity = animator->alpha();
    offset = animator->offset();
  }
  const Vec2 k{own_scale.x * size, own_scale.y * size};
  const Vec2 c = r.center();
  CanvasLook look = *this;
  look.scale = {scale.x * k.x, scale.y * k.y};
  // Scaling about the centre maps p to k * p + (c - k * c). With c at 100 and k at 0.5 the shift
  // is 50, so 100 stays put and 80 moves to 90. At then applies the outer look, which scales the
  // animated offset too.
  look.shift = At({c.x - k.x * c.x + offset.x, c.y - k.y * c.y + offset.y});
  look.alpha = alpha * opacity;
  if (masks) {
    const Rect drawn = look.Of(r);
    // The mask is taken as drawn, with its own scale and offset, and an inner mask can only narrow
    // the outer clip.
    look.clip = clipped ? Intersection(clip, drawn) : drawn;
    look.clipped = true;
  }
  return look;
}

// A canvas root's own scale is its place in the world (a canvas over a camera), not a look.
CanvasLook CanvasLook::Inner(const GameObject& o, const Rect& r) const {
  const auto* mask = o.GetComponent<RectMask>();
  const Vec3 own = o.GetComponent<Canvas>() ? Vec3{1, 1, 1} : o.localScale();
  return Inner(o.GetComponent<Animator>(), own, mask && mask->enabled(), r);
}

CanvasLook CanvasLook::Of(const GameObject& o) {
  std::vector<const GameObject*> chain;
  for (const GameObject* p = &o; p; p = p->parent()) chain.push_back(p);
  CanvasLook look;
  // Each look builds on the one around it, hence the walk from the root down. An object without a
  // RectTransform adds nothing, not even its scale.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (const auto* rect = (*it)->GetComponent<RectTransform>())
      look = look.Inner(**it, rect->CanvasRect());
  return look;
}

Rect ShownRect(const RectTransform& rect) {
  return CanvasLook::Of(rect.gameObject()).Of(rect.CanvasRect());
}

bool TouchedAt(const RectTransform& rect, Vec2 point) {
  const CanvasLook look = CanvasLook::Of(rect.gameObject());
  return look.Shows(point) && look.Of(rect.CanvasRect()).Contains(point);
}

}  // namespace eng
