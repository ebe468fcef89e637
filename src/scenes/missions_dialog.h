// The missions dialog of "Level": a row for each of the goals the player is closest to, with the
// goal's badge, its text and a bar of how far along it is; its button lets the monsters come.
#pragma once

#include <vector>

#include "scenes/achievement_data.h"

class UIStoryManager;

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace missions_dialog {

inline constexpr int kRows = 3;

eng::GameObject& Add(eng::Engine& engine, eng::GameObject& canvas, UIStoryManager& story,
                     const std::vector<achievements::Category>& table);

}  // namespace missions_dialog
