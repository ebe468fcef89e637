// The scene "Level": the numbered levels. The field, the level file reader, the spawn grid, the
// spawner with every template it can name, the wave bar, the final-wave banner and the round
// controller's trigger area along the bottom; the story dialogs, the missions dialog built from
// the achievement table, the lucky reward, the rate prompt, the pause dialog and the end dialogs.
#pragma once

#include <vector>

#include "scenes/achievement_data.h"
#include "scenes/game_settings.h"
#include "scenes/monster_templates.h"

namespace eng {
class Engine;
}

void BuildLevelScene(eng::Engine& engine, const templates::MonsterSet& monsters,
                     const templates::TouchPoints& points,
                     const std::vector<achievements::Category>& missions,
                     const GameSettings& settings);
