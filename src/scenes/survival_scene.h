// The scene "Survival": the endless mode. The field, the spawn grid, the survival spawner
// (object tag "Survival") with its level label and level-up banner, the round controller with
// three hearts, the score keeper and the game-over dialog with the scores and the list.
#pragma once

#include "scenes/monster_templates.h"

namespace eng {
class Engine;
}

void BuildSurvivalScene(eng::Engine& engine, const templates::MonsterSet& monsters,
                        const templates::TouchPoints& points);
