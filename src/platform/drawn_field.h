// Fields a widget is drawn from change through SetDrawn: a real change has the canvas above the
// widget laid out again on the next build of the render list; writing the same value costs a
// comparison.
#pragma once

#include "platform/component.h"

namespace eng {

// The canvas above `widget` lays its items out again.
void Redraw(const Component& widget);

template <class Field, class Value>
void SetDrawn(const Component& widget, Field& field, const Value& value) {
  if (field == value) return;
  field = value;
  Redraw(widget);
}

}  // namespace eng
