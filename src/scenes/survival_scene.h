// The scene "Survival": the endless mode. The field, the spawn grid, the survival spawner
// (object tag "Survival") with its level label and level-up banner, the round controller with
// three hearts, the score keeper and the game-over dialog with the scores and the list.
#pragma once

#include <vector>

#include "scenes/monster_templates.h"

namespace eng {
class Engine;
}

// The bosses of survival: the game's list with the child zombie moved to the front. Survival's
// first five levels send only the first boss, as one follower in four; the child zombie walks
// at its own gentle speed while a cap takes the wave's speed and burrows out of reach.
std::vector<eng::Template> SurvivalBosses(const std::vector<eng::Template>& bosses);

void BuildSurvivalScene(eng::Engine& engine, const templates::MonsterSet& monsters,
                        const templates::TouchPoints& points);
