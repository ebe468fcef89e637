// Prints the balancing table of the shipped levels: per level, what its file asks for, how the
// autoplayer fared with the level's own seed, the kinds that came over a few seeds, and the pace
// a player needs: the fewest taps a second with which the autoplayer still clears every seed.
// For tuning the level files, not a test.
//
//   tt_level_table [first [last [seeds]]]   (levels 1 to 100 and 4 seeds by default)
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

// Frames between taps, slowest first; the default player taps every 14 frames.
constexpr int kPaces[] = {90, 72, 60, 50, 42, 36, 30, 26, 22, 18, 14};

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
  const int diagonal = f.minDirection <= 0 && directions > 0 ? 100 / directions : 0;
  const int boss = f.limitBoss >= 3 ? 100 / (f.limitBoss - 1) : 0;
  const int top_speed = std::max(f.minSpeed, f.maxSpeed - 1);
  const int top = std::max(f.minZombie, f.maxZombie - 1);
  std::printf(" %3d  %2d-%-2d/%2d-%-2d  %d-%d/%d-%d  %3d%%  %3d%%", f.waves, f.minZombie, top,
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

std::string KindsSeen(eng::Resources& resources, int level, int seeds) {
  std::map<char, int> seen;
  for (int s = 0; s < seeds; ++s)
    for (const auto& [name, count] : app::PlayLevel(resources, level, level + 1000 * s).kinds)
      seen[LetterOf(name)] += count;
  std::string out;
  for (char k : std::string("ZDMcKYGRH"))
    if (seen.contains(k)) out += std::string(1, k) + std::to_string(seen[k]) + " ";
  return out;
}

// The fewest taps a second with which every seed is cleared.
double PaceNeeded(eng::Resources& resources, int level, int seeds) {
  for (int frames : kPaces) {
    bool all = true;
    for (int s = 0; s < seeds && all; ++s)
      all = app::PlayLevel(resources, level, level + 1000 * s, frames).cleared;
    if (all) return 60.0 / frames;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int first = argc > 1 ? std::atoi(argv[1]) : 1;
  const int last = argc > 2 ? std::atoi(argv[2]) : 100;
  const int seeds = argc > 3 ? std::atoi(argv[3]) : 4;
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  std::printf("level waves followers  speed    diag  boss  seed: clear hearts secs  pace  kinds\n");
  for (int level = first; level <= last; ++level) {
    std::printf("%5d", level);
    PrintFile(ReadLevel(resources, level));
    const app::LevelRun own = app::PlayLevel(resources, level, level);
    std::printf("  %-5s %d %5.0f", own.cleared ? "yes" : "NO", own.heartsLost,
                static_cast<double>(own.seconds));
    std::printf("  %4.2f  %s\n", PaceNeeded(resources, level, seeds),
                KindsSeen(resources, level, seeds).c_str());
    std::fflush(stdout);
  }
}
