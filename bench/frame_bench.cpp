// Frame cost with many walking zombies, and the point query among many bodies. The goal is a
// cost linear in the number of objects.
#include <benchmark/benchmark.h>

#include "bench_scene.h"
#include "core/scene_names.h"
#include "scenes/game_scenes.h"
#include "scenes/monster_templates.h"

namespace {

using bench::kFrame;

// A level field with `count` zombies on a grid one unit apart, beside the field so that they
// walk in step and never touch each other or the walls.
struct Crowd {
  explicit Crowd(int count) {
    game.Load(scenes::kLevel, 1);
    templates::MonsterValues look = LoadMonsterTuning(game.engine).value().zombies.front();
    look.pos = -1e6f;
    look.posX = look.posY = 1e6f;
    eng::Template zombie = templates::Zombie(look, 3);
    for (int i = 0; i < count; ++i) {
      const int row = i / 100, column = i % 100;
      game.engine.Instantiate(
          zombie, {4.0f + static_cast<float>(column), 14.5f - static_cast<float>(row), 0}, 0);
    }
    game.engine.RunFrame(kFrame);
  }
  bench::GameEngine game;
};

void BM_Frame(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) crowd.game.engine.RunFrame(kFrame);
  state.SetComplexityN(state.range(0));
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

void BM_PointQuery(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  float x = 4;
  float y = 14.5f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(crowd.game.engine.OverlapPoint({x, y}));
    x = x > 100 ? 4 : x + 1.37f;
    y = y < -80 ? 14.5f : y - 0.71f;
  }
}
BENCHMARK(BM_PointQuery)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
