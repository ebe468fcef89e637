// The game's own heaviest moments: a level-100 field crowded with every monster kind and many
// corpses, and a whole 90-second round of level 100 played by the autoplayer (no drawing by a
// front end: the frame's logic and its render list).
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "bench_scene.h"
#include "common/autoplayer.h"
#include "core/scene_names.h"
#include "play/check_heart.h"
#include "play/monster_kinds.h"
#include "scenes/monster_templates.h"

namespace {

using bench::kFrame;

constexpr int kMonsters = 40;
constexpr int kCorpses = 60;
constexpr int kFramesPerSetUp = 60;  // a second of play, then the field is laid out again

// Every kind the spawner can release, in turn.
std::vector<const eng::Template*> AllKinds(const templates::MonsterSet& set) {
  std::vector<const eng::Template*> kinds;
  for (const auto& t : set.zombies) kinds.push_back(&t);
  kinds.push_back(&set.dog);
  kinds.push_back(&set.child);
  for (const auto& t : set.bosses) kinds.push_back(&t);
  return kinds;
}

// Forty monsters spread over the upper field and sixty corpses below them, in place of what
// the last lay-out left.
void LayOut(bench::GameEngine& game, const eng::Template& corpse,
            std::vector<eng::ObjectRef>& laid) {
  eng::Engine& engine = game.engine;
  for (std::string_view tag : FieldKindTags())
    for (eng::GameObject* o : engine.FindAllWithTag(tag)) engine.RemoveNow(*o);
  for (eng::ObjectRef& o : laid)
    if (o) engine.RemoveNow(*o);
  laid.clear();
  const std::vector<const eng::Template*> kinds = AllKinds(game.monsters);
  for (int i = 0; i < kMonsters; ++i) {
    const int row = i / 9, column = i % 9;
    const float x = -2.4f + 0.6f * static_cast<float>(column);
    const float y = 0.5f + 0.9f * static_cast<float>(row);
    laid.emplace_back(
        engine.Instantiate(*kinds[static_cast<std::size_t>(i) % kinds.size()], {x, y, 0}, 0));
  }
  for (int i = 0; i < kCorpses; ++i) {
    const int row = i / 11, column = i % 11;
    laid.emplace_back(engine.Instantiate(
        corpse,
        {-2.5f + 0.5f * static_cast<float>(column), -4.5f + 0.8f * static_cast<float>(row), 0},
        static_cast<float>(i * 37 % 360)));
  }
  CheckHeart::myheart = 0;
}

void BM_HeaviestRealFrame(benchmark::State& state) {
  bench::GameEngine game;
  game.Load(scenes::kLevel, 100);
  std::vector<eng::ObjectRef> laid;
  const eng::Template corpse = templates::Corpse("zombie1/corpse", 100);
  int frames = 0;
  for (auto _ : state) {
    if (frames++ % kFramesPerSetUp == 0) {
      state.PauseTiming();
      LayOut(game, corpse, laid);
      game.engine.RunFrame(kFrame);
      state.ResumeTiming();
    }
    game.engine.RunFrame(kFrame);
  }
  state.counters["objects"] = static_cast<double>(game.engine.objectCount());
}
BENCHMARK(BM_HeaviestRealFrame)->Unit(benchmark::kMicrosecond);

// A fresh engine on `scene` at `level` with an autoplayer, built outside the timing.
struct AutoplayedScene {
  AutoplayedScene(std::string_view scene, int level, bool drawing) {
    game.engine.SetDrawing(drawing);
    game.Load(scene, level);
  }
  void Frame() {
    player.Play(game.engine);
    game.engine.RunFrame(kFrame);
  }
  bench::GameEngine game;
  app::Autoplayer player;
};

// 5,400 frames of level 100 on autoplay: the logic alone (no render list, as in a headless
// run), or with the render list a screen would draw. A round that ends early is started again,
// as a player would with the dialog's retry.
void LevelRound(benchmark::State& state, bool drawing) {
  for (auto _ : state) {
    state.PauseTiming();
    AutoplayedScene run(scenes::kLevel, 100, drawing);
    state.ResumeTiming();
    for (int frame = 0; frame < 5400; ++frame) {
      if (CheckHeart::overgameIs) run.game.Load(scenes::kLevel, 100);
      run.Frame();
    }
  }
}
void BM_LevelRound(benchmark::State& state) {
  LevelRound(state, false);
}
void BM_LevelRoundDrawn(benchmark::State& state) {
  LevelRound(state, true);
}
BENCHMARK(BM_LevelRound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelRoundDrawn)->Unit(benchmark::kMillisecond);

// A whole time-rush round on autoplay, logic only: from the scene's start until its clock
// has run out and the round is over.
void BM_TimeRushRound(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    AutoplayedScene run(scenes::kTimeMode, 1, false);
    state.ResumeTiming();
    for (frames = 0; !CheckHeart::overgameIs && frames < 60 * 600; ++frames) run.Frame();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_TimeRushRound)->Unit(benchmark::kMillisecond);

}  // namespace
