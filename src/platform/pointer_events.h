// Pointer drags on the user interface. A component that takes drags derives from DragHandler
// as well; the engine sends the drag of a finger to the nearest one, up from the widget the
// finger pressed.
#pragma once

#include "platform/math.h"
#include "platform/ref.h"

namespace eng {

class Camera;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;  // screen pixels from the bottom-left corner, y up
  Vec2 delta;     // since the pointer's last event
  // The topmost widget under the pointer now (widgets that let rays through are not seen).
  ObjectRef pointerEnter;
  // The camera of the canvas that was pressed; empty when that canvas is not over a camera.
  Ref<Camera> pressEventCamera;
};

class DragHandler {
 public:
  // The finger moved far enough from its press to drag; OnDrag follows in the same frame.
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
  // The finger lifted after dragging.
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;

 protected:
  ~DragHandler() = default;
};

}  // namespace eng
