// The scene "TimeMode": time rush against a 90-second clock. The field, the spawn grid, the
// time-rush spawner (object tag "TimeMode"), the round controller with its clock and no hearts,
// the score keeper and the game-over dialog with the scores and the list.
#pragma once

#include <vector>

#include "scenes/monster_templates.h"

namespace eng {
class Engine;
}

// The bosses of time rush: the first four of the game's boss list, then the huge boss, which
// this mode keeps at entry 4.
std::vector<eng::Template> TimeRushBosses(const std::vector<eng::Template>& bosses);

void BuildTimeModeScene(eng::Engine& engine, const templates::MonsterSet& monsters,
                        const templates::TouchPoints& points);
