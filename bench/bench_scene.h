// Shared set-up of the benchmarks: an engine on the shipped data with the game's scenes.
#pragma once

#include <string_view>

#include "common/disk_files.h"
#include "platform/engine.h"
#include "scenes/monster_templates.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 60;

struct GameEngine {
  // Whether `monsters` is filled (a restart's measure leaves it out: the game builds none).
  enum class Monsters { Build, Skip };
  explicit GameEngine(Monsters with = Monsters::Build);
  // Loads a play scene at `level`, closes a story dialog as a player would and runs its first
  // frame.
  void Load(std::string_view scene, int level);

  app::DiskFiles files;
  eng::FolderResources resources;
  eng::Engine engine;
  templates::MonsterSet monsters;
};

}  // namespace bench
