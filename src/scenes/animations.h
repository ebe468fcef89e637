// The animation controllers of the game's objects, registered by resource path.
#pragma once

#include <memory>
#include <string_view>

#include "platform/animation_controller.h"

namespace eng {
class Engine;
}

namespace anims {

inline constexpr std::string_view kZombie = "anim/zombie";        // bool "isLeft"
inline constexpr std::string_view kComboBadge = "anim/combo_badge";  // pops, then "Hide"
inline constexpr std::string_view kDog = "anim/dog";              // bool "isCheo"
inline constexpr std::string_view kBurrower = "anim/burrower";    // bool "isBurrowed"

// The huge boss: "Run", and "Hold" while "isTouch" is up; a hold that lasts `hold_seconds`
// calls "WaitAnitionFinish".
std::shared_ptr<const eng::AnimationController> Huge(float hold_seconds);

void Register(eng::Engine& engine);

}  // namespace anims
