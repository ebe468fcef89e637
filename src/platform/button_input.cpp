/*
 * Follows each finger from the button it goes down on to the end of its touch. Dispatch stores a
 * press in pressed_ when a touch begins, and takes it out again to click or release the button
 * when the touch ends or is cancelled. Other phases leave the press alone, so a finger may slide
 * off and come back.
 */
#include "platform/button_input.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/canvas_look.h"
#include "platform/engine.h"
#include "platform/widgets.h"

namespace eng {
namespace {

bool Under(const Button& b, Vec2 point) {
  const auto* rect = b.gameObject().GetComponent<RectTransform>();
  // A button that is itself not interactable is passed over, so one beneath it can be hit; the
  // state of its groups is left to TakesPresses.
  return rect && b.IsActiveAndEnabled() && b.interactable() && TouchedAt(*rect, point) &&
         !RaysPassThrough(b.gameObject());
}

}  // namespace

// The button created last among those under the point: later widgets are drawn on top.
Button* ButtonInput::TopmostAt(Vec2 point) const {
  for (auto it = live_.rbegin(); it != live_.rend(); ++it)
    if (Under(**it, point)) return *it;
  return nullptr;
}

void ButtonInput::Add(Button& button) {
  // Sorted by serial, so a button switched off and on returns to its old place: 5 added to 3 and 8
  // goes between them.
  auto later =
      std::upper_bound(live_.begin(), live_.end(), button.serial_,
                       [](std::uint64_t serial, const Button* b) { return serial < b->serial_; });
  live_.insert(later, &button);
}

// A press under way stays in pressed_, so a button switched off under a finger still gets its
// release when the finger lifts.
void ButtonInput::Drop(Button& button) {
  if (auto it = std::find(live_.begin(), live_.end(), &button); it != live_.end()) live_.erase(it);
}

void ButtonInput::Dispatch(Engine& engine) {
  const Input& input = engine.input();
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& t = input.GetTouch(i);
    const Vec2 at = ScreenToCanvas(t.position, engine.device().ScreenSize());
    if (t.phase == TouchPhase::Began) {
      // A button whose group takes no presses still takes the touch, which does nothing.
      if (Button* b = TopmostAt(at); b && b->TakesPresses()) {
        pressed_.push_back({t.fingerId, b});
        b->Press();
      }
      continue;
    }
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
    auto it = std::find_if(pressed_.begin(), pressed_.end(),
                           [&](const Press& p) { return p.finger == t.fingerId; });
    if (it == pressed_.end()) continue;
    Ref<Button> button = it->button;
    // Erased before the button's calls run, as they may change pressed_ and leave the iterator
    // invalid.
    pressed_.erase(it);
    if (!button) continue;
    // Click returns without a release when presses are not taken, so that is tested here to reach
    // Release instead.
    if (t.phase == TouchPhase::Ended && Under(*button, at) && button->TakesPresses()) {
      button->Click();
    } else {
      button->Release();
    }
  }
}

void ButtonInput::Cancel(int finger) {
  auto it = std::find_if(pressed_.begin(), pressed_.end(),
                         [&](const Press& p) { return p.finger == finger; });
  if (it == pressed_.end()) return;
  if (Button* b = it->button.get()) b->Release();
  pressed_.erase(it);
}

}  // namespace eng
