// The scene "Start": the menu. Its screens are laid out in the data file "ui/menu.json" (read
// each time the scene is built, so the look can be tuned without rebuilding the game); this
// builder adds the menu controller, the repeated parts (level buttons, badges, high-score
// rows, page dots) and wires the named widgets to the components that use them.
#pragma once

#include <set>
#include <vector>

#include "scenes/achievement_data.h"
#include "scenes/game_settings.h"

namespace eng {
class Engine;
}

struct MenuData {
  std::vector<achievements::Category> achievements;
  GameSettings settings;
  std::set<int> hardLevels;  // marked with a badge in the level table
};

void BuildMenuScene(eng::Engine& engine, const MenuData& data);
