// Reads the game's tuning through the engine's resources and registers the scenes and the
// animation controllers.
#pragma once

#include <optional>

#include "scenes/monster_tuning.h"

namespace eng {
class Engine;
}

// The monster tuning of the data file "monsters.json", or nothing (logged) when it is missing
// or damaged. Its bytes are parsed once per process, as are those of "achievements.json".
std::optional<templates::MonsterTuning> LoadMonsterTuning(eng::Engine& engine);

// Without tuning the scenes still build, with no monsters to release.
void RegisterGameScenes(eng::Engine& engine);
