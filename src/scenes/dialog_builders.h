// The dialogs of the play scenes: hidden until opened, each over the whole screen with a
// backdrop that dims the field and takes every touch (no button or item drag under it is
// reached), a panel in the middle, and the dialog widget with its open and close animations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace dialogs {

inline constexpr eng::Vec2 kPanelSize{600, 860};
inline constexpr float kTitleY = 320;
inline constexpr float kFirstButtonY = -120;
inline constexpr float kButtonGap = 104;

struct Built {
  eng::GameObject& dialog;  // carries the widget and its animator; shown and hidden
  eng::GameObject& panel;   // what the dialog shows
};

// A dialog with a `Widget` (Dialog or ClearDialogInit) and its title; `triggers` and `cue` go to
// its animation.
template <class Widget>
Built Add(eng::Engine& engine, eng::GameObject& canvas, std::string name, std::string_view title,
          eng::Vec2 size = kPanelSize, std::vector<std::string> triggers = {},
          std::string cue = "");

// The way on (green) or a way aside (purple): the two looks of a dialog's buttons.
enum class Style { Primary, Secondary };

// The `row`th button from the top, whose first row stands at `first_y`.
eng::GameObject& AddButton(eng::Engine& engine, eng::GameObject& panel, int row,
                           const std::string& label, eng::GameObject& target, std::string action,
                           float first_y = kFirstButtonY, Style style = Style::Primary);
// A button of `size` at `at` on the panel (two side by side, say).
eng::GameObject& AddButtonAt(eng::Engine& engine, eng::GameObject& panel, eng::Vec2 at,
                             eng::Vec2 size, const std::string& label, eng::GameObject& target,
                             std::string action, Style style);
// The title a panel was made with, to move or restyle.
eng::Text& TitleOf(eng::GameObject& panel);

}  // namespace dialogs
