#include "scenes/game_scenes.h"

#include <string>

#include "core/scene_names.h"
#include "platform/engine.h"
#include "scenes/animations.h"
#include "scenes/level_scene.h"

void RegisterGameScenes(eng::Engine& engine) {
  anims::Register(engine);
  engine.RegisterScene(std::string(scenes::kLevel), BuildLevelScene);
}
