// Small builders of interface objects shared by the scenes.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/widgets.h"

namespace widgets {

// A rectangle under `parent`, anchored at one point of it.
eng::RectTransform& AddWidget(eng::Engine& engine, eng::GameObject& parent, std::string name,
                              eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size);
// A text in such a rectangle.
eng::Text& AddText(eng::Engine& engine, eng::GameObject& parent, std::string name, eng::Vec2 anchor,
                   eng::Vec2 at, eng::Vec2 size, float font, std::string_view text = "");

}  // namespace widgets
