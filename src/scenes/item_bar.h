// The item bar of every play scene, along the bottom of the field: the meat, lightning and bomb
// buttons with their counts and covers, the meat line marker, the bomb's blast particles and
// the keeper that empties and refills the buttons.
#pragma once

struct PlayField;

namespace eng {
class Button;
class Engine;
}  // namespace eng

namespace item_bar {

// Lifetimes of the dropped items, in seconds.
inline constexpr float kMeatSeconds = 6;
inline constexpr float kLightingSeconds = 1;
inline constexpr float kBombSeconds = 1;
// The bomb's blast circle, in canvas units: 1.5 world units, half a field's width across.
inline constexpr float kBombRadius = 192;

// Returns the reward button.
eng::Button& AddItemBar(eng::Engine& engine, const PlayField& field);

}  // namespace item_bar
