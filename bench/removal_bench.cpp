// Removing many objects at once: the end of a scene, and an engine's own teardown. The goal is
// a cost linear in the number of objects.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine.h"
#include "platform/physics.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// `count` boxes, each a body, a tenth of them overlapping a neighbour.
std::unique_ptr<eng::Engine> Boxes(int count) {
  auto engine = std::make_unique<eng::Engine>();
  for (int i = 0; i < count; ++i) {
    eng::GameObject& o = engine->CreateObject("box");
    const int row = i / 100, column = i % 100;
    o.SetPosition(
        {static_cast<float>(column) * (i % 10 == 0 ? 0.5f : 2.0f), static_cast<float>(row) * 2, 0});
    o.AddComponent<eng::BoxCollider>();
    o.AddComponent<eng::Body>().gravityScale = 0;
  }
  engine->RunFrame(kFrame);
  return engine;
}

void BM_Teardown(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = Boxes(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    engine.reset();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Teardown)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_RemoveAll(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = Boxes(static_cast<int>(state.range(0)));
    std::vector<eng::GameObject*> all = engine->FindAllWithTag("Untagged");
    state.ResumeTiming();
    for (eng::GameObject* o : all) engine->Remove(*o);
    engine->RunFrame(kFrame);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RemoveAll)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
