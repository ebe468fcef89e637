#include "platform/widgets.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace eng {

Rect RectTransform::CanvasRect() const {
  if (const auto* canvas = gameObject().GetComponent<Canvas>())
    return {{0, 0}, canvas->referenceSize};
  const GameObject* parent = gameObject().parent();
  const RectTransform* parent_rect =
      parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
  return RectWithin(parent_rect ? parent_rect->CanvasRect() : Rect{{0, 0}, {720, 1280}});
}

Rect RectTransform::RectWithin(const Rect& outer) const {
  if (const auto* canvas = gameObject().GetComponent<Canvas>())
    return {{0, 0}, canvas->referenceSize};
  Vec2 lo{outer.min.x + anchorMin.x * outer.size.x, outer.min.y + anchorMin.y * outer.size.y};
  Vec2 hi{outer.min.x + anchorMax.x * outer.size.x, outer.min.y + anchorMax.y * outer.size.y};
  Vec2 size{hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
  Vec2 pivot_at{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
  return {{pivot_at.x - size.x * pivot.x, pivot_at.y - size.y * pivot.y}, size};
}

Vec2 ScreenToCanvas(Vec2 screen, Vec2 screen_size) {
  if (screen_size.x <= 0 || screen_size.y <= 0) return screen;
  return {screen.x * 720 / screen_size.x, screen.y * 1280 / screen_size.y};
}

}  // namespace eng

namespace eng {

void Canvas::OnEnabled() {
  engine().drawList().Add(*this);
}
void Canvas::OnDisabled() {
  engine().drawList().Drop(*this);
}

}  // namespace eng
