// The play state of a play scene is the drawing-layer name of its background panel
// (object tag "BGCanvas"): touches smash monsters only while it is "2".
#pragma once

#include <string_view>

namespace eng {
class GameObject;
}

namespace play_state {

inline constexpr std::string_view kPlaying = "2";
inline constexpr std::string_view kPaused = "4";   // pause and game-over dialogs
inline constexpr std::string_view kCleared = "5";  // level-clear dialog

// The layer name of the panel's canvas; empty when there is no panel.
std::string_view Of(const eng::GameObject* bg_canvas);
void Set(eng::GameObject* bg_canvas, std::string_view state);

}  // namespace play_state
