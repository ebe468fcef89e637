#include "common/level_run.h"

#include <set>

#include "common/play_run.h"
#include "core/field_kinds.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "waves/spawm_tranform_auto.h"

namespace app {
namespace {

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
  LevelRun run;
  KindWatch watch;
  eng::MemoryPrefs prefs;
  const RunResult result = Play(
      {.level = level,
       .seed = seed,
       .autoplay = true,
       .framesBetweenTaps = frames_between_taps,
       .longestRound = static_cast<std::int64_t>(limit_seconds / kStep),
       .afterFrame =
           [&](const eng::Engine& engine) {
             watch.Look(engine, run.kinds);
             const eng::GameObject* holder = engine.FindWithTag(tags::kReSpawm);
             if (const auto* spawner = holder ? holder->GetComponent<SpawmTranformAuto>() : nullptr)
               run.waves = spawner->countWave;
           }},
      resources, prefs);
  const std::int64_t frames = result.endFrame > 0 ? result.endFrame : result.summary.frames;
  run.seconds = static_cast<float>(frames) * kStep;
  run.heartsLost = CheckHeart::myheart;
  run.lost = result.summary.end == "lost";
  run.cleared = result.summary.end == "cleared";
  return run;
}

}  // namespace app
