/*
 * Builds an engine with the game's scenes, a fixed seed and null prefs, audio and device, then
 * brings a chosen scene to its first frame for the benchmarks to measure.
 */
#include "bench_scene.h"

#include <string>

#include "common/autoplayer.h"
#include "core/shared_values.h"
#include "platform/button.h"
#include "scenes/game_scenes.h"
#include "ui/ui_manager.h"

namespace bench {

GameEngine::GameEngine(Monsters with)
    : resources(files, TT_DATA_DIR),
      engine(eng::EngineServices{.prefs = nullptr,
                                 .audio = nullptr,
                                 .device = nullptr,
                                 .resources = &resources,
                                 .seed = 1}) {
  ResetSharedValues();
  RegisterGameScenes(engine);
  if (with == Monsters::Build)
    monsters = templates::BuildMonsterSet(LoadMonsterTuning(engine).value());
}

void GameEngine::Load(std::string_view scene, int level) {
  // Set before the scene loads; it is static, so every GameEngine in the process shares the last
  // value.
  UIManager::level = level;
  engine.LoadScene(std::string(scene));
  // A dialog that holds the monsters back (a story dialog) is closed as a player would.
  if (eng::Button* ok = app::HoldingDialogButton(engine)) ok->Click();
  engine.RunFrame(kFrame);
}

}  // namespace bench
