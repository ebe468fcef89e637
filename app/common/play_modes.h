// The three play modes by the words that name them on a command line, and the scene of each.
#pragma once

#include <optional>
#include <string_view>

namespace app {

// "level", "survival" or "timerush" to "Level", "Survival" or "TimeMode"; nothing for any other.
std::optional<std::string_view> SceneOfMode(std::string_view mode);
// The word of a play scene; empty for any other scene.
std::string_view ModeOfScene(std::string_view scene);

}  // namespace app
