// The pieces every animation controller of the game is built from: states, transitions and a
// controller of one state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation_controller.h"

namespace anims {

// A state of `length` seconds, looping or played once, with its looks by time and, for one
// played once, the state it goes to at its end.
eng::AnimationState State(std::string name, float length, bool loop,
                          std::vector<eng::AnimationKey> keys = {}, std::string next = "");
// `state` drawn with the picture `sprite`.
eng::AnimationState Showing(std::string sprite, eng::AnimationState state);
// From `from` to `to` when `parameter` rises, drops or fires.
eng::AnimationTransition When(std::string from, std::string to, std::string parameter,
                              eng::AnimationTransition::When when);
// A controller named `name` that only ever plays `state`.
std::shared_ptr<eng::AnimationController> OneState(std::string name, eng::AnimationState state);

}  // namespace anims
