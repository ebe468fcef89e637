/*
 * Plays one level through the shared run loop and gathers what happened. Both PlayLevel overloads
 * only choose who plays and hand over to Run, which gives the loop a callback that copies waves,
 * kinds, hearts and child touches out of the scene after a frame. Once the loop returns, its
 * summary decides the outcome and settles whether a child touch was the cause.
 */
#include "common/level_run.h"

#include <set>

#include "common/play_run.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "play/check_multi_touch.h"
#include "play/monster_kinds.h"
#include "waves/spawm_tranform_auto.h"

namespace app {
namespace {

// Counts the monsters that came onto the field since the last call, by template name.
class KindWatch {
 public:
  void Look(const eng::Engine& engine, std::map<std::string, int>& kinds) {
    for (std::string_view tag : FieldKindTags())
      for (eng::GameObject* o : engine.FindAllWithTag(tag))
        if (seen_.insert(o->id().serial).second) kinds[o->name()] += 1;
  }

 private:
  std::set<std::uint64_t> seen_;
};

LevelRun Run(eng::Resources& resources, RunSettings settings, float limit_seconds) {
  LevelRun run;
  KindWatch watch;
  eng::MemoryPrefs prefs;
  settings.longestRound = static_cast<std::int64_t>(limit_seconds / kStep);
  settings.afterFrame = [&](const eng::Engine& engine) {
    watch.Look(engine, run.kinds);
    const eng::GameObject* holder = engine.FindWithTag(tags::kReSpawm);
    if (const auto* spawner = holder ? holder->GetComponent<SpawmTranformAuto>() : nullptr)
      run.waves = spawner->countWave;
    const eng::GameObject* handler = engine.FindWithTag(tags::kMultiTouch);
    if (const auto* touch = handler ? handler->GetComponent<CheckMultiTouch>() : nullptr)
      run.byChild = touch->childTouched;
    // The touch is read first, so from the frame it shows, heartsLost keeps its earlier count.
    if (!run.byChild) run.heartsLost = CheckHeart::myheart;  // a touched child takes them all
  };
  const RunResult result = Play(settings, resources, prefs);
  // Without a positive end frame, the loop's total frame count gives the time.
  const std::int64_t frames = result.endFrame > 0 ? result.endFrame : result.summary.frames;
  run.seconds = static_cast<float>(frames) * kStep;
  run.lost = result.summary.end == "lost";
  run.cleared = result.summary.end == "cleared";
  // A touch counts only if the round was also lost.
  run.byChild = run.byChild && run.lost;
  return run;
}

}  // namespace

LevelRun PlayLevel(eng::Resources& resources, int level, std::uint64_t seed,
                   int frames_between_taps, float limit_seconds) {
  return Run(
      resources,
      {.level = level, .seed = seed, .autoplay = true, .framesBetweenTaps = frames_between_taps},
      limit_seconds);
}

LevelRun PlayLevel(eng::Resources& resources, int level, std::uint64_t seed,
                   const HumanProfile& profile, float limit_seconds) {
  return Run(resources, {.level = level, .seed = seed, .player = &profile}, limit_seconds);
}

}  // namespace app
