// The scene "TimeMode": time rush against a 90-second clock. The field, the time-rush spawner
// (object tag "TimeMode"), the round controller with its clock and no hearts, the score keeper
// and the game-over dialog with the final and the best score.
#pragma once

#include "scenes/monster_tuning.h"

namespace eng {
class Engine;
}

void BuildTimeModeScene(eng::Engine& engine, const templates::TouchPoints& points);
