// Fuzz target: a replay file. Every input is read by the game's own reader, which either takes
// every touch (at frames from 1 on, in order, each finger and place within its bounds) or names
// the first bad line, quoted short and printable; then, for a sample of the sets of touches it
// takes, they are played within the first two seconds of a level (every touch at its frame folded
// into that span), beside the autoplayer.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "common/disk_files.h"
#include "common/play_run.h"
#include "common/replay.h"
#include "fuzz_data.h"
#include "platform/prefs.h"
#include "round_check.h"

namespace {

constexpr int kFrames = 120;
// Most inputs give touches not seen before: they are played for one set in this many, so that
// the reader meets over a thousand inputs a second.
constexpr std::size_t kOneSetIn = 8;

void CheckTouches(const app::Replay& replay) {
  std::int64_t frame = 1;
  for (const app::ReplayTouch& t : replay.touches) {
    fuzz::Check(t.frame >= frame);
    frame = t.frame;
    fuzz::Check(t.finger >= 0 && t.finger < app::Replay::kFingers);
    fuzz::Check(std::isfinite(t.x) && std::fabs(t.x) <= app::Replay::kFarthest);
    fuzz::Check(std::isfinite(t.y) && std::fabs(t.y) <= app::Replay::kFarthest);
  }
}

// Every touch folded into the first kFrames frames, by frame and in file order within one.
void Fold(app::Replay& replay) {
  for (app::ReplayTouch& t : replay.touches) t.frame = (t.frame - 1) % kFrames + 1;
  std::stable_sort(
      replay.touches.begin(), replay.touches.end(),
      [](const app::ReplayTouch& a, const app::ReplayTouch& b) { return a.frame < b.frame; });
}

// The folded touches, so two inputs that read alike play alike.
std::string TouchesOf(const app::Replay& replay) {
  std::ostringstream out;
  out.precision(9);
  for (const app::ReplayTouch& t : replay.touches)
    out << t.frame << ' ' << t.finger << ' ' << static_cast<int>(t.phase) << ' ' << t.x << ' '
        << t.y << ';';
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  app::Replay replay = app::ParseReplay(fuzz::AsText(data, size));
  if (!replay.error.empty()) {
    fuzz::CheckPrintable({replay.error});
    return 0;
  }
  CheckTouches(replay);
  Fold(replay);
  if (!fuzz::ToPlay(TouchesOf(replay), kOneSetIn)) return 0;
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  eng::MemoryPrefs prefs;
  app::Play({.level = 30, .autoplay = true, .replay = &replay, .frames = kFrames}, resources,
            prefs);
  return 0;
}
