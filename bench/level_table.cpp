// Prints the balancing table of the shipped levels: per level, what its file asks for, how the
// perfect player (the autoplayer) fared with the level's own seed and the pace it needs (the
// fewest taps a second with which it still clears, the mean over a few seeds), then, for each
// human-like profile over N seeds: the clear rate, the hearts lost, the share of rounds ended by
// a touched child and the mean round length. Planned hard levels are marked "hard". For tuning
// the data, not a test: the autoplayer's figures are no guide to difficulty, the profiles' are.
//
//   tt_level_table [--csv] [first [last [seeds]]]   levels 1 to 100, 100 seeds by default
//   tt_level_table --endless [seeds]                survival and time rush per profile: the
//                                                   level reached, seconds and score (p10 p50
//                                                   p90) and the rounds ended by a child
//   --data DIR                                      the game's data from DIR (a copy being
//                                                   tuned) instead of the shipped folder
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "common/disk_files.h"
#include "common/human_profile.h"
#include "common/level_run.h"
#include "common/play_run.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "play/check_multi_touch.h"
#include "scenes/hard_levels.h"
#include "waves/level_manager.h"
#include "waves/survival_manager.h"

namespace {

// The slowest perfect player measured: one tap every this many frames (0.05 taps a second).
constexpr int kSlowestTap = 1200;
constexpr int kPaceSeeds = 5;

std::uint64_t SeedOf(int level, int s) {
  return static_cast<std::uint64_t>(level) + 1000u * static_cast<std::uint64_t>(s);
}

// The figures of a level file, read by the game's own reader.
struct LevelFile {
  int minZombie, maxZombie, waves, minSpeed, maxSpeed, maxDirection, minDirection, limitBoss;
};

LevelFile ReadLevel(eng::Resources& resources, int level) {
  eng::Engine engine(eng::EngineServices{.resources = &resources});
  auto& r = engine.CreateObject("LevelManager").AddComponent<LevelManager>();
  r.LoadDataFromResources(level);
  return {r.minZombieInt, r.maxZombieInt,    r.timesWaveInt,    r.minSpeedInt,
          r.maxSpeedInt,  r.maxDirectionInt, r.minDirectionInt, r.limitRandomBossInt};
}

// Waves; followers and speeds drawn (the final wave's after the slash); the share of diagonal
// waves and of bosses among followers.
void PrintFile(const LevelFile& f) {
  const int directions = f.maxDirection - f.minDirection;
  const double diagonal = f.minDirection <= 0 && f.maxDirection > 0 ? 100.0 / directions : 0;
  const double boss = f.limitBoss >= 3 ? 100.0 / (f.limitBoss - 1) : 0;
  const int top_speed = std::max(f.minSpeed, f.maxSpeed - 1);
  const int top = std::max(f.minZombie, f.maxZombie - 1);
  std::printf(" %2d %2d-%2d/%2d-%2d %d-%d/%d-%d %3.0f%% %3.0f%%", f.waves, f.minZombie, top,
              f.minZombie + 3, top + 3, f.minSpeed, top_speed, f.minSpeed + 1, top_speed + 1,
              diagonal, boss);
}

// The fewest taps a second with which the autoplayer clears the level with `seed`: the slowest
// tap interval that still clears, found by halving (slower players clear less, by and large).
double PaceNeeded(eng::Resources& resources, int level, std::uint64_t seed) {
  int clears = app::Autoplayer::kFramesBetweenTaps;
  int fails = kSlowestTap + 1;
  while (fails - clears > 1) {
    const int mid = (clears + fails) / 2;
    (app::PlayLevel(resources, level, seed, mid).cleared ? clears : fails) = mid;
  }
  return 60.0 / clears;
}

double MeanPace(eng::Resources& resources, int level) {
  double sum = 0;
  for (int s = 0; s < kPaceSeeds; ++s) sum += PaceNeeded(resources, level, SeedOf(level, s));
  return sum / kPaceSeeds;
}

// One profile's rounds of a level.
struct Sample {
  double clear = 0, hearts = 0, child = 0, seconds = 0;
};

Sample Play(eng::Resources& resources, int level, int seeds, const app::HumanProfile& profile) {
  Sample out;
  for (int s = 0; s < seeds; ++s) {
    const app::LevelRun run = app::PlayLevel(resources, level, SeedOf(level, s), profile);
    out.clear += run.cleared;
    out.hearts += run.heartsLost;
    out.child += run.byChild;
    out.seconds += run.seconds;
  }
  for (double* v : {&out.clear, &out.hearts, &out.child, &out.seconds}) *v /= seeds;
  return out;
}

void PrintLevels(eng::Resources& resources, int first, int last, int seeds, bool csv) {
  const std::set<int> hard = LoadHardLevels(resources);
  if (csv) {
    std::printf("level,hard,pace");
    for (const app::HumanProfile* p : app::kHumanProfiles)
      for (const char* f : {"clear", "hearts", "child", "seconds"})
        std::printf(",%s_%s", std::string(p->name).c_str(), f);
    std::printf("\n");
  } else {
    std::printf(
        "level      waves followers speed    diag boss  perfect: own pace | clear hearts child "
        "secs for casual | average | expert\n");
  }
  for (int level = first; level <= last; ++level) {
    const bool is_hard = hard.contains(level);
    const double pace = MeanPace(resources, level);
    if (csv) {
      std::printf("%d,%d,%.3f", level, is_hard ? 1 : 0, pace);
    } else {
      std::printf("%5d %4s", level, is_hard ? "hard" : "");
      PrintFile(ReadLevel(resources, level));
      const app::LevelRun own = app::PlayLevel(resources, level, static_cast<std::uint64_t>(level));
      std::printf("  %-3s %4.2f", own.cleared ? "yes" : "NO", pace);
    }
    for (const app::HumanProfile* p : app::kHumanProfiles) {
      const Sample s = Play(resources, level, seeds, *p);
      if (csv)
        std::printf(",%.3f,%.3f,%.3f,%.1f", s.clear, s.hearts, s.child, s.seconds);
      else
        std::printf(" | %4.2f %4.2f %4.2f %4.0f", s.clear, s.hearts, s.child, s.seconds);
    }
    std::printf("\n");
    std::fflush(stdout);
  }
}

// One round of survival or time rush.
struct EndlessRound {
  double level = 0, seconds = 0, score = 0;
  bool byChild = false;
};

EndlessRound PlayEndless(eng::Resources& resources, std::string_view scene, std::uint64_t seed,
                         const app::HumanProfile& profile) {
  EndlessRound out;
  eng::MemoryPrefs prefs;
  const app::RunResult result = app::Play(
      {.scene = scene,
       .seed = seed,
       .player = &profile,
       .afterFrame =
           [&](const eng::Engine& engine) {
             const eng::GameObject* holder = engine.FindWithTag(tags::kSurvival);
             if (const auto* s = holder ? holder->GetComponent<SurvivalManager>() : nullptr)
               out.level = s->currentLevelSurvival;
             const eng::GameObject* handler = engine.FindWithTag(tags::kMultiTouch);
             if (const auto* touch = handler ? handler->GetComponent<CheckMultiTouch>() : nullptr)
               out.byChild = touch->childTouched;
           }},
      resources, prefs);
  const std::int64_t frames = result.endFrame > 0 ? result.endFrame : result.summary.frames;
  out.seconds = static_cast<double>(frames) * app::kStep;
  out.score = result.summary.score;
  return out;
}

// The value below which a share `p` of the sorted values lies (nearest rank).
double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto rank =
      static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
  return values[rank];
}

void PrintEndless(eng::Resources& resources, int seeds) {
  std::printf(
      "mode      player   level p10 p50 p90 | seconds p10 p50 p90 | score p10 p50 p90"
      " | ended by a child\n");
  for (std::string_view scene : {scenes::kSurvival, scenes::kTimeMode}) {
    for (const app::HumanProfile* p : app::kHumanProfiles) {
      std::vector<double> level, seconds, score;
      int child = 0;
      for (int s = 1; s <= seeds; ++s) {
        const EndlessRound r = PlayEndless(resources, scene, static_cast<std::uint64_t>(s), *p);
        level.push_back(r.level);
        seconds.push_back(r.seconds);
        score.push_back(r.score);
        child += r.byChild;
      }
      const bool survival = scene == scenes::kSurvival;
      std::printf("%-9s %-8s", survival ? "survival" : "timerush", std::string(p->name).c_str());
      if (survival)
        std::printf("     %3.0f %3.0f %3.0f", Percentile(level, 0.1), Percentile(level, 0.5),
                    Percentile(level, 0.9));
      else
        std::printf("       -   -   -");
      std::printf(" |     %4.0f %4.0f %4.0f | %5.0f %5.0f %5.0f | %4.2f\n",
                  Percentile(seconds, 0.1), Percentile(seconds, 0.5), Percentile(seconds, 0.9),
                  Percentile(score, 0.1), Percentile(score, 0.5), Percentile(score, 0.9),
                  static_cast<double>(child) / seeds);
      std::fflush(stdout);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<const char*> args(argv + 1, argv + argc);
  auto flag = [&args](const char* name) {
    const auto it = std::find_if(args.begin(), args.end(),
                                 [name](const char* a) { return std::strcmp(a, name) == 0; });
    if (it == args.end()) return false;
    args.erase(it);
    return true;
  };
  const bool csv = flag("--csv");
  const bool endless = flag("--endless");
  std::string data = TT_DATA_DIR;
  const auto data_flag = std::find_if(args.begin(), args.end(),
                                      [](const char* a) { return std::strcmp(a, "--data") == 0; });
  if (data_flag != args.end() && data_flag + 1 != args.end()) {
    data = *(data_flag + 1);
    args.erase(data_flag, data_flag + 2);
  }
  auto number = [&args](std::size_t i, int fallback) {
    return i < args.size() ? std::max(1, std::atoi(args[i])) : fallback;
  };
  app::DiskFiles files;
  eng::FolderResources resources(files, data);
  if (endless) {
    PrintEndless(resources, number(0, 100));
    return 0;
  }
  PrintLevels(resources, number(0, 1), number(1, 100), number(2, 100), csv);
}
