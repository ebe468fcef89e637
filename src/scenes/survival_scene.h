// The scene "Survival": the endless mode. The field, the survival spawner (object tag
// "Survival"), the round controller with three hearts, the score keeper and the game-over
// dialog with the final and the best score.
#pragma once

#include "scenes/monster_tuning.h"

namespace eng {
class Engine;
}

void BuildSurvivalScene(eng::Engine& engine, const templates::TouchPoints& points);
