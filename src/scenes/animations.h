// The animation controllers of the game's objects. Each look a state shows is an art name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation_controller.h"

namespace eng {
class Engine;
}

namespace anims {

using Controller = std::shared_ptr<const eng::AnimationController>;

// Resource path of the combo badge's controller: it pops up, fades and calls "Hide".
inline constexpr std::string_view kComboBadge = "anim/combo_badge";

// A walking zombie: "<art>/walk", or "<art>/walk_side" while "isLeft" is up.
Controller Zombie(const std::string& art);
// The dog: bool "isCheo", the diagonal run.
Controller Dog();
// A burrowing boss: "<art>/walk"; while "isBurrowed" is up it sinks and shows "<art>/burrowed".
Controller Burrower(const std::string& art);
// The huge boss: "Run", and "Hold" while "isTouch" is up; a hold that lasts `hold_seconds`
// calls "WaitAnitionFinish".
Controller Huge(float hold_seconds);

// A corpse lands squashed and springs back; the burst at a kill swells and fades. Drawn effects
// only: nothing waits for them.
Controller Squash();
Controller HitBurst();
// A heart: full until "Fire", then a pop that calls "HeartLost" and shows "ui/heart_lost".
Controller Heart();
// A dialog: "dialog_open" fades and grows it in (calling `cue` as it starts, when one is
// given, and "OpenComplete" at its end), "dialog_hide" fades it out and calls "CloseComplete".
// `triggers` are parameters others may fire on it.
Controller Dialog(std::vector<std::string> triggers = {}, std::string cue = "");

// A banner's moment: it pops in, stays, rises and fades out over `seconds`, then calls "Hide".
Controller Moment(float seconds);

// A flash over the screen: from `alpha` down to nothing over `seconds`, then "Hide".
Controller Flash(float seconds, float alpha);

// Registers the controllers that objects load by resource path.
void Register(eng::Engine& engine);

}  // namespace anims
