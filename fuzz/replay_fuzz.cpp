// Fuzz target: a replay file, read, and its touches played within the first two seconds of a
// level (every touch at its frame folded into that span), beside the autoplayer.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "common/disk_files.h"
#include "common/play_run.h"
#include "common/replay.h"
#include "fuzz_data.h"
#include "platform/prefs.h"

namespace {

constexpr int kFrames = 120;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  app::Replay replay = app::ParseReplay(fuzz::AsText(data, size));
  if (!replay.error.empty()) return 0;
  for (app::ReplayTouch& t : replay.touches) t.frame = (t.frame - 1) % kFrames + 1;
  std::stable_sort(
      replay.touches.begin(), replay.touches.end(),
      [](const app::ReplayTouch& a, const app::ReplayTouch& b) { return a.frame < b.frame; });
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  eng::MemoryPrefs prefs;
  app::Play({.level = 30, .autoplay = true, .replay = &replay, .frames = kFrames}, resources,
            prefs);
  return 0;
}
