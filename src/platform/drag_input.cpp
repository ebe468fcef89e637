/*
 * Follows fingers from press to lift with a Press record for those that went down on something
 * draggable. Dispatch walks the frame's touches: Pressed adds a record, enough movement turns it
 * into a drag, and a lift or cancel removes it. Send is the one way to the handler and works out
 * the delta from the record's last position.
 */
#include "platform/drag_input.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui_raycast.h"
#include "platform/widgets.h"

namespace eng {
namespace {

Vec2 CanvasPoint(const Engine& engine, Vec2 screen) {
  return ScreenToCanvas(screen, engine.device().ScreenSize());
}

// The nearest component that takes drags, up from the pressed widget.
Component* DragTargetOf(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent())
    for (const auto& c : o->components())
      if (dynamic_cast<DragHandler*>(c.get()) && c->IsActiveAndEnabled()) return c.get();
  return nullptr;
}

float Distance(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

void DragInput::Pressed(Engine& engine, int finger, Vec2 position) {
  GameObject* hit = RaycastUI(engine, CanvasPoint(engine, position));
  Component* target = DragTargetOf(hit);
  if (!target) return;
  // A target was found, so hit is not null here.
  const Canvas* canvas = RootCanvasOf(*hit);
  presses_.push_back({finger, target, canvas ? canvas->worldCamera : nullptr, position, position});
}

void DragInput::Dispatch(Engine& engine) {
  const Input& input = engine.input();
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& t = input.GetTouch(i);
    if (t.phase == TouchPhase::Began) {
      Pressed(engine, t.fingerId, t.position);
      continue;
    }
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.finger == t.fingerId; });
    if (it == presses_.end()) continue;
    if (t.phase == TouchPhase::Moved) {
      if (!it->dragging && Distance(t.position, it->pressedAt) >= kDragThreshold) {
        it->dragging = true;
        // Smaller moves leave last alone, so Begin carries the whole way from the press: down at x
        // 100 and moved to 110, Begin has a delta of 10 and the Drag right after it 0.
        Send(engine, *it, t.position, Event::Begin);
      }
      if (it->dragging) Send(engine, *it, t.position, Event::Drag);
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      // Send still needs the record once erase has made the iterator invalid, hence the copy.
      Press press = *it;
      presses_.erase(it);
      if (press.dragging) Send(engine, press, t.position, Event::End);
    }
  }
}

void DragInput::Send(Engine& engine, Press& press, Vec2 position, Event event) {
  Component* target = press.target.get();
  auto* handler = dynamic_cast<DragHandler*>(target);
  const Vec2 delta = position - press.last;
  // Kept up even while the handler is off, so it meets no jump when switched on again.
  press.last = position;
  if (!handler || !target->IsActiveAndEnabled()) return;
  PointerEventData data;
  data.pointerId = press.finger;
  data.position = position;
  data.delta = delta;
  data.pointerEnter = RaycastUI(engine, CanvasPoint(engine, position));
  data.pressEventCamera = press.camera;
  switch (event) {
    case Event::Begin:
      handler->OnBeginDrag(data);
      break;
    case Event::Drag:
      handler->OnDrag(data);
      break;
    case Event::End:
      handler->OnEndDrag(data);
      break;
  }
}

}  // namespace eng
