// The animation controllers of the game's objects, registered by resource path.
#pragma once

#include <string_view>

namespace eng {
class Engine;
}

namespace anims {

inline constexpr std::string_view kZombie = "anim/zombie";        // bool "isLeft"
inline constexpr std::string_view kComboBadge = "anim/combo_badge";  // pops, then "Hide"

void Register(eng::Engine& engine);

}  // namespace anims
