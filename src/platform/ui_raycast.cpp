#include "platform/ui_raycast.h"

#include <algorithm>
#include <vector>

#include "platform/animator.h"
#include "platform/canvas_look.h"
#include "platform/engine.h"
#include "platform/widgets.h"

namespace eng {
namespace {

// Depth first in drawing order, so the last hit is the one drawn on top; each rectangle is
// worked out inside its parent's, handed down the walk with the looks and masks above it.
void Topmost(GameObject& o, const Rect& outer, const CanvasLook& above, Vec2 point,
             GameObject*& hit) {
  if (!o.activeSelf()) return;
  const RectTransform* rect = nullptr;
  const Animator* animator = nullptr;
  bool target = false, masks = false, root = false;
  for (const auto& c : o.components()) {
    if (c->Is<CanvasGroup>() && !static_cast<const CanvasGroup*>(c.get())->blocksRaycasts) return;
    if (c->Is<RectTransform>())
      rect = static_cast<const RectTransform*>(c.get());
    else if (c->Is<Animator>())
      animator = static_cast<const Animator*>(c.get());
    else if (c->Is<Image>() || c->Is<Text>())
      target = target || c->enabled();
    else if (c->Is<RectMask>())
      masks = c->enabled();
    else if (c->Is<Canvas>())
      root = true;
  }
  Rect here = outer;
  CanvasLook look = above;
  if (rect) {
    here = rect->RectWithin(outer);
    look = above.Inner(animator, root ? Vec3{1, 1, 1} : o.localScale(), masks, here);
    if (look.scale.x == 0 || look.scale.y == 0) return;  // shrunk to nothing, with all it holds
    if (target && look.Shows(point) && look.Of(here).Contains(point)) hit = &o;
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) Topmost(o.Child(i), here, look, point, hit);
}

}  // namespace

// Canvases from the front: the highest order first and, of one order, the latest made, so
// the first hit is the one drawn on top and the canvases behind it are never walked.
GameObject* RaycastUI(const Engine& engine, Vec2 canvas_point) {
  const std::vector<const Canvas*>& canvases = engine.renderList().canvases();
  std::vector<const Canvas*> front;
  front.reserve(canvases.size());
  for (const Canvas* canvas : canvases) {
    const GameObject* parent = canvas->gameObject().parent();
    if (!parent || !parent->GetComponentInParent<Canvas>()) front.push_back(canvas);
  }
  std::reverse(front.begin(), front.end());
  std::stable_sort(front.begin(), front.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder > b->sortingOrder;
  });
  for (const Canvas* canvas : front) {
    GameObject* hit = nullptr;
    Topmost(canvas->gameObject(), {{0, 0}, canvas->referenceSize}, {}, canvas_point, hit);
    if (hit) return hit;
  }
  return nullptr;
}

}  // namespace eng
