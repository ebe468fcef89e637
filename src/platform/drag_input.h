// Turns this frame's touches into drags of the user interface: a finger that goes down on a
// widget picks the nearest drag handler up from it; once the finger has moved kDragThreshold
// pixels the handler hears the drag begin, every move, and the end when the finger lifts.
// A handler that is switched off hears nothing meanwhile.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/pointer_events.h"
#include "platform/ref.h"

namespace eng {

class Component;
class Engine;

class DragInput {
 public:
  static constexpr float kDragThreshold = 10;  // screen pixels

  // Frame step, right after the input step.
  void Dispatch(Engine& engine);

 private:
  struct Press {
    int finger;
    Ref<Component> target;
    Ref<Camera> camera;
    Vec2 pressedAt;
    Vec2 last;
    bool dragging = false;
  };
  enum class Event { Begin, Drag, End };

  void Send(Engine& engine, Press& press, Vec2 position, Event event);
  void Pressed(Engine& engine, int finger, Vec2 position);

  std::vector<Press> presses_;
};

}  // namespace eng
