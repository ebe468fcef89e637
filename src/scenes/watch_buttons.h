// The menu's small watch buttons, beside a level's stars and on the high-score rows: a round
// button with a play mark, hidden until a kept run can be watched.
#pragma once

#include "platform/engine.h"
#include "ui/watch_button.h"

namespace watch_buttons {

WatchButton& Add(eng::Engine& engine, eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 at,
                 float size);

}  // namespace watch_buttons
