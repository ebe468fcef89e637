#include "platform/button_input.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/widgets.h"

namespace eng {
namespace {

// The screen point in canvas units of the reference screen.
Vec2 ToCanvas(const Engine& engine, Vec2 screen) {
  const Vec2 size = engine.device().ScreenSize();
  if (size.x <= 0 || size.y <= 0) return screen;
  return {screen.x * 720 / size.x, screen.y * 1280 / size.y};
}

bool Inside(const Rect& r, Vec2 p) {
  return p.x >= r.min.x && p.x <= r.min.x + r.size.x && p.y >= r.min.y && p.y <= r.min.y + r.size.y;
}

bool Under(const Button& b, Vec2 point) {
  const auto* rect = b.gameObject().GetComponent<RectTransform>();
  return rect && b.IsActiveAndEnabled() && b.interactable && Inside(rect->CanvasRect(), point);
}

// The button created last among those under the point: later widgets are drawn on top.
Button* TopmostAt(const Engine& engine, Vec2 point) {
  Button* top = nullptr;
  for (Component* c : engine.componentsInOrder())
    if (c && c->Is<Button>() && Under(*static_cast<Button*>(c), point))
      top = static_cast<Button*>(c);
  return top;
}

}  // namespace

void ButtonInput::Dispatch(Engine& engine) {
  const Input& input = engine.input();
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& t = input.GetTouch(i);
    const Vec2 at = ToCanvas(engine, t.position);
    if (t.phase == TouchPhase::Began) {
      if (Button* b = TopmostAt(engine, at)) pressed_.push_back({t.fingerId, b});
      continue;
    }
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
    auto it = std::find_if(pressed_.begin(), pressed_.end(),
                           [&](const Press& p) { return p.finger == t.fingerId; });
    if (it == pressed_.end()) continue;
    Ref<Button> button = it->button;
    pressed_.erase(it);
    if (t.phase == TouchPhase::Ended && button && Under(*button, at)) button->Click();
  }
}

}  // namespace eng
