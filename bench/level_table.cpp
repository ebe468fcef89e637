// Prints the balancing table of the shipped levels: per level, what its file asks for, how the
// autoplayer fared with the level's own seed (the one the level test plays) and with a few more,
// the pace a player needs (the fewest taps a second with which the autoplayer still clears it,
// the mean over the seeds), and the kinds that came.
// Kinds: Z zombies, D dog, M mother, c child, K child zombie, Y yellow cap, G ghost, R red cap,
// H huge boss. For tuning the level files, not a test.
//
//   tt_level_table [first [last [seeds]]]   (levels 1 to 100 and 5 seeds by default)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "common/disk_files.h"
#include "common/level_run.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "waves/level_manager.h"

namespace {

// The slowest player measured: one tap every this many frames.
constexpr int kSlowestTap = 240;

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
  std::printf(" %3d  %2d-%2d /%2d-%2d  %d-%d/%d-%d  %3.0f%%  %3.0f%%", f.waves, f.minZombie, top,
              f.minZombie + 3, top + 3, f.minSpeed, top_speed, f.minSpeed + 1, top_speed + 1,
              diagonal, boss);
}

// One letter per kind: zombies, dog, mother, child, child zombie, yellow cap, ghost, red cap,
// huge boss.
char LetterOf(const std::string& name) {
  static const std::map<std::string, char> letters = {
      {"Dog", 'D'},       {"MotherChild", 'M'}, {"Child", 'c'},  {"ChildZombie", 'K'},
      {"CapYellow", 'Y'}, {"Ghosts", 'G'},      {"CapRed", 'R'}, {"Huge", 'H'}};
  const auto it = letters.find(name);
  return it == letters.end() ? 'Z' : it->second;
}

// The default player over `seeds` seeds: how many it cleared, and the kinds that came.
struct Sample {
  int cleared = 0;
  std::string kinds;
};

Sample Play(eng::Resources& resources, int level, int seeds) {
  Sample out;
  std::map<char, int> seen;
  for (int s = 0; s < seeds; ++s) {
    const app::LevelRun run = app::PlayLevel(resources, level, level + 1000 * s);
    out.cleared += run.cleared;
    for (const auto& [name, count] : run.kinds) seen[LetterOf(name)] += count;
  }
  for (char k : std::string("ZDMcKYGRH"))
    if (seen.contains(k)) out.kinds += std::string(1, k) + std::to_string(seen[k]) + " ";
  return out;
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

// The mean pace over the seeds.
double MeanPace(eng::Resources& resources, int level, int seeds) {
  double sum = 0;
  for (int s = 0; s < seeds; ++s) sum += PaceNeeded(resources, level, level + 1000 * s);
  return sum / seeds;
}

}  // namespace

int main(int argc, char** argv) {
  const int first = argc > 1 ? std::atoi(argv[1]) : 1;
  const int last = argc > 2 ? std::atoi(argv[2]) : 100;
  const int seeds = argc > 3 ? std::atoi(argv[3]) : 5;
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  std::printf(
      "level waves followers    speed    diag  boss  own seed: clear hearts secs  seeds  pace"
      "  kinds\n");
  for (int level = first; level <= last; ++level) {
    std::printf("%5d", level);
    PrintFile(ReadLevel(resources, level));
    const app::LevelRun own = app::PlayLevel(resources, level, level);
    std::printf("  %-5s %d %5.0f", own.cleared ? "yes" : "NO", own.heartsLost,
                static_cast<double>(own.seconds));
    const Sample sample = Play(resources, level, seeds);
    std::printf("  %2d/%-2d  %4.2f  %s\n", sample.cleared, seeds, MeanPace(resources, level, seeds),
                sample.kinds.c_str());
    std::fflush(stdout);
  }
}
