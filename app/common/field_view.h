// What a player sees of the field: where an object shows on the
// screen, the buttons of play that a tap would press instead, the pickups that count, and
// where each item would do most.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace app {

inline constexpr float kVisibleTop = 4.6f;  // a little below the top edge, where monsters show
inline constexpr float kVisibleBottom = -5;

// The pickups a touch counts in this scene: the clock's seconds in time rush, brains outside the
// level mode.
bool PickupCounts(const eng::Engine& engine, std::string_view tag);

eng::Vec2 ScreenOf(const eng::Engine& engine, eng::Vec2 world);
eng::Vec2 WorldOf(const eng::Engine& engine, eng::Vec2 screen);

// Whether a touch there would press the pause button or the reward button instead of smashing.
bool OverPlayButton(const eng::Engine& engine, eng::Vec2 world);

// Every monster in view that an item kills.
std::vector<eng::Vec2> MonstersInView(const eng::Engine& engine);

// Which item button to drag from, and where to let go (world).
struct ItemUse {
  std::string_view button;
  eng::Vec2 at;
};

// A bomb on a cluster, lightning on a row, meat under a crowd near the bottom: what the item
// (0 bomb, 1 lightning, 2 meat) would do most good on now, if it is stocked and shown.
std::optional<ItemUse> BestUseOf(const eng::Engine& engine, int kind,
                                 const std::vector<eng::Vec2>& monsters);
inline constexpr int kItemKinds = 3;

// The middle of an item's button as shown, in screen pixels.
eng::Vec2 ButtonOnScreen(const eng::Engine& engine, std::string_view button);
// The middle of a widget as shown, in screen pixels.
eng::Vec2 WidgetOnScreen(const eng::Engine& engine, const eng::GameObject& widget);

}  // namespace app
