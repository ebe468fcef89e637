#include "platform/ui_raycast.h"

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

GameObject* RaycastUI(const Engine& engine, Vec2 canvas_point) {
  GameObject* best = nullptr;
  int best_order = 0;
  for (const Canvas* canvas : engine.renderList().canvases()) {
    GameObject& root = canvas->gameObject();
    if (root.parent() && root.parent()->GetComponentInParent<Canvas>()) continue;
    GameObject* hit = nullptr;
    Topmost(root, {{0, 0}, canvas->referenceSize}, {}, canvas_point, hit);
    if (hit && (!best || canvas->sortingOrder >= best_order)) {
      best = hit;
      best_order = canvas->sortingOrder;
    }
  }
  return best;
}

}  // namespace eng
