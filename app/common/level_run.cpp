#include "common/level_run.h"

#include <set>

#include "core/field_kinds.h"
#include "core/scene_names.h"
#include "core/shared_values.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "scenes/game_scenes.h"
#include "ui/ui_manager.h"
#include "waves/spawm_tranform_auto.h"

namespace app {
namespace {

constexpr float kStep = 1.0f / 60;

// Counts the monsters that came onto the field since the last call, by template name.
class KindWatch {
 public:
  void Look(const eng::Engine& engine, std::map<std::string, int>& kinds) {
    for (std::string_view tag : kFieldKinds)
      for (eng::GameObject* o : engine.FindAllWithTag(tag))
        if (seen_.insert(o->id().serial).second) kinds[o->name()] += 1;
  }

 private:
  std::set<std::uint64_t> seen_;
};

}  // namespace

LevelRun PlayLevel(eng::Resources& resources, int level, std::uint64_t seed,
                   int frames_between_taps, float limit_seconds) {
  ResetSharedValues();
  UIManager::level = level;
  eng::MemoryPrefs prefs;
  eng::Engine engine(eng::EngineServices{.prefs = &prefs, .resources = &resources, .seed = seed});
  engine.SetDrawing(false);
  RegisterGameScenes(engine);
  engine.LoadScene(std::string(scenes::kLevel));
  const eng::GameObject* holder = engine.FindWithTag(tags::kReSpawm);
  const auto* spawner = holder ? holder->GetComponent<SpawmTranformAuto>() : nullptr;

  LevelRun run;
  Autoplayer player(frames_between_taps);
  KindWatch watch;
  while (!CheckHeart::overgameIs && run.seconds < limit_seconds && spawner) {
    player.Play(engine);
    engine.RunFrame(kStep);
    run.seconds += kStep;
    watch.Look(engine, run.kinds);
  }
  run.waves = spawner ? spawner->countWave : 0;
  run.heartsLost = CheckHeart::myheart;
  run.lost = CheckHeart::overgameIs && CheckHeart::myheart >= CheckHeart::kHearts;
  run.cleared = CheckHeart::overgameIs && !run.lost;
  return run;
}

}  // namespace app
