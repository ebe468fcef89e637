// A high-score entry on its plate: the rank on a medal at the left (gold, silver and bronze for
// the first three), the score at the right. The menu's list and the timed modes' end dialog
// both draw their entries so.
#pragma once

#include "platform/engine.h"
#include "platform/widgets.h"

namespace score_rows {

// How big a row is drawn; `plate` is its picture.
struct Look {
  const char* plate = "";
  float height = 0;
  float medal = 0;  // the medal's diameter
  float rankFont = 0;
  float scoreFont = 0;
};

// Entry `index` (from 0), named "Row" and the index, `width` wide, centred at `at` from the
// point `anchor` of `parent`. Returns the score's text.
eng::Text& Add(eng::Engine& engine, eng::GameObject& parent, int index, eng::Vec2 anchor,
               eng::Vec2 at, float width, const Look& look);

}  // namespace score_rows
