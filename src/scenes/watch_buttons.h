// The menu's small watch buttons, beside a level's stars and on the high-score rows: a round
// button with a play mark, hidden until a run is kept. A run from an older version greys it and
// crosses it out, with the words "Older version" at `label` from its centre where there is room.
#pragma once

#include "platform/engine.h"
#include "ui/watch_button.h"

namespace watch_buttons {

struct Label {
  bool shown = false;
  eng::Vec2 at;
  eng::Vec2 size;
  float font = 0;
};

WatchButton& Add(eng::Engine& engine, eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 at,
                 float size, const Label& label);

}  // namespace watch_buttons
