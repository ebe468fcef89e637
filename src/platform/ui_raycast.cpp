#include "platform/ui_raycast.h"

#include "platform/canvas_look.h"
#include "platform/engine.h"
#include "platform/widgets.h"

namespace eng {
namespace {

bool IsTarget(const GameObject& o) {
  const auto* image = o.GetComponent<Image>();
  const auto* text = o.GetComponent<Text>();
  return (image && image->enabled()) || (text && text->enabled());
}

// Depth first in drawing order, so the last hit is the one drawn on top; each rectangle is
// worked out inside its parent's, handed down the walk with the looks and masks above it.
void Topmost(GameObject& o, const Rect& outer, const CanvasLook& above, Vec2 point,
             GameObject*& hit) {
  if (!o.activeSelf()) return;
  if (const auto* group = o.GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) return;
  Rect here = outer;
  CanvasLook look = above;
  if (const auto* rect = o.GetComponent<RectTransform>()) {
    here = rect->RectWithin(outer);
    look = above.Inner(o, here);
    if (look.scale.x == 0 || look.scale.y == 0) return;  // shrunk to nothing, with all it holds
    if (IsTarget(o) && look.Shows(point) && look.Of(here).Contains(point)) hit = &o;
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
