// The frames a player feels in a real round of level 100 on autoplay: each frame timed on its
// own, for the heaviest ones (a wave's spawn, a restart) and the spread over the whole round,
// logic alone (as a headless run) and with the render list a screen would draw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "bench_scene.h"
#include "common/autoplayer.h"
#include "core/scene_names.h"
#include "play/check_heart.h"

namespace {

using bench::kFrame;
using Clock = std::chrono::steady_clock;

constexpr int kRoundFrames = 5400;  // a 90-second round

// One round's frames: how long each took and how many objects it made.
struct RoundRecord {
  std::vector<double> seconds;
  std::vector<std::ptrdiff_t> made;
};

// The frame of a round picked out by number, run on its own so that a profiler can be told to
// count only it (valgrind's --toggle-collect on this function's name).
[[gnu::noinline]] void PickedFrame(eng::Engine& engine) {
  engine.RunFrame(kFrame);
}

constexpr std::size_t kNone = ~std::size_t{0};

// Plays a round of level 100 from a fresh engine, timing every frame (the autoplayer's touches
// outside the timing). A round that ends early starts again, as a player would with retry.
RoundRecord PlayRound(bool drawing, std::size_t picked = kNone) {
  bench::GameEngine game;
  game.engine.SetDrawing(drawing);
  game.Load(scenes::kLevel, 100);
  app::Autoplayer player;
  RoundRecord record;
  record.seconds.reserve(kRoundFrames);
  record.made.reserve(kRoundFrames);
  for (int frame = 0; frame < kRoundFrames; ++frame) {
    if (CheckHeart::overgameIs) game.Load(scenes::kLevel, 100);
    player.Play(game.engine);
    const auto before = static_cast<std::ptrdiff_t>(game.engine.objectCount());
    const Clock::time_point began = Clock::now();
    if (static_cast<std::size_t>(frame) == picked) {
      PickedFrame(game.engine);
    } else {
      game.engine.RunFrame(kFrame);
    }
    record.seconds.push_back(std::chrono::duration<double>(Clock::now() - began).count());
    record.made.push_back(static_cast<std::ptrdiff_t>(game.engine.objectCount()) - before);
  }
  return record;
}

double Quantile(std::vector<double> xs, double q) {
  std::sort(xs.begin(), xs.end());
  return xs[std::min(xs.size() - 1, static_cast<std::size_t>(static_cast<double>(xs.size()) * q))];
}

// The spread of a round's frames: the 99th percentile and the heaviest (µs). The time shown
// is the median frame.
void BM_RoundFrames(benchmark::State& state) {
  const bool drawing = state.range(0) != 0;
  std::vector<double> p99, most;
  for (auto _ : state) {
    const RoundRecord round = PlayRound(drawing);
    state.SetIterationTime(Quantile(round.seconds, 0.5));
    p99.push_back(Quantile(round.seconds, 0.99));
    most.push_back(*std::max_element(round.seconds.begin(), round.seconds.end()));
  }
  state.counters["p99_us"] = Quantile(p99, 0.5) * 1e6;
  state.counters["max_us"] = Quantile(most, 0.5) * 1e6;
}
BENCHMARK(BM_RoundFrames)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMicrosecond);

// The frame of the round that made the most objects: a wave released from its templates. The
// rounds play alike, so from the second one on that frame is run as the picked one.
void BM_SpawnFrame(benchmark::State& state) {
  const bool drawing = state.range(0) != 0;
  std::ptrdiff_t made = 0;
  std::size_t picked = kNone;
  for (auto _ : state) {
    const RoundRecord round = PlayRound(drawing, picked);
    const std::size_t at = static_cast<std::size_t>(
        std::max_element(round.made.begin(), round.made.end()) - round.made.begin());
    picked = at;
    made = round.made[at];
    state.SetIterationTime(round.seconds[at]);
  }
  state.counters["objects_made"] = static_cast<double>(made);
}
BENCHMARK(BM_SpawnFrame)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMicrosecond);

// Restart from a round under way: the scene built again and its first frame, as the pause
// dialog's restart does (with a story dialog closed at once).
void BM_RestartFrame(benchmark::State& state) {
  bench::GameEngine game;
  game.Load(scenes::kLevel, 100);
  app::Autoplayer player;
  for (auto _ : state) {
    state.PauseTiming();
    for (int frame = 0; frame < 120; ++frame) {  // two seconds of play to clear away
      player.Play(game.engine);
      game.engine.RunFrame(kFrame);
    }
    state.ResumeTiming();
    game.Load(scenes::kLevel, 100);
  }
}
BENCHMARK(BM_RestartFrame)->Unit(benchmark::kMicrosecond);

// The player's restart as the front ends make it: the old engine dropped and a new one built on
// the same data, its scenes registered, the level loaded and its first frame run.
void BM_RestartNewEngine(benchmark::State& state) {
  for (auto _ : state) {
    bench::GameEngine game(bench::GameEngine::Monsters::Skip);
    game.Load(scenes::kLevel, 100);
  }
}
BENCHMARK(BM_RestartNewEngine)->Unit(benchmark::kMicrosecond);

}  // namespace
