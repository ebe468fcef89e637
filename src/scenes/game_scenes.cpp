#include "scenes/game_scenes.h"

#include <string>

#include "core/scene_names.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "scenes/animations.h"
#include "scenes/level_scene.h"
#include "scenes/survival_scene.h"
#include "scenes/time_mode_scene.h"

std::optional<templates::MonsterTuning> LoadMonsterTuning(eng::Engine& engine) {
  eng::Resources* resources = engine.resources();
  std::optional<std::string> text = resources ? resources->LoadText("monsters.json") : std::nullopt;
  if (!text) {
    eng::Log::Error("monsters.json: not found; the scenes will hold no monsters");
    return std::nullopt;
  }
  return templates::ParseMonsterTuning(*text);
}

void RegisterGameScenes(eng::Engine& engine) {
  anims::Register(engine);
  const templates::MonsterTuning tuning =
      LoadMonsterTuning(engine).value_or(templates::MonsterTuning{});
  const templates::MonsterSet monsters = templates::BuildMonsterSet(tuning);
  engine.RegisterScene(std::string(scenes::kLevel),
                       [monsters, points = tuning.touchPoints](eng::Engine& e) {
                         BuildLevelScene(e, monsters, points);
                       });
  engine.RegisterScene(
      std::string(scenes::kSurvival),
      [points = tuning.touchPoints](eng::Engine& e) { BuildSurvivalScene(e, points); });
  engine.RegisterScene(
      std::string(scenes::kTimeMode),
      [points = tuning.touchPoints](eng::Engine& e) { BuildTimeModeScene(e, points); });
}
