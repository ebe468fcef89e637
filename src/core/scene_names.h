// The four scenes, loaded and compared by these names.
#pragma once

#include <string_view>

namespace scenes {

inline constexpr std::string_view kStart = "Start";
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kSurvival = "Survival";
inline constexpr std::string_view kTimeMode = "TimeMode";

}  // namespace scenes
