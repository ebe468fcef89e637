// Seeded runs of every mode play the same game as they did when their figures were taken: the
// state hash of their end under the hash of before the shared values were registered (golden,
// taken then, when it was the runner's) and under today's. A change of play changes the figures:
// when it is meant, raise the rules version and take the figures the failure prints.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "common/disk_files.h"
#include "common/human_profile.h"
#include "common/play_run.h"
#include "common/state_hash.h"
#include "core/scene_names.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "support/old_state_hash.h"

namespace {

struct Hashes {
  std::uint64_t old = 0;  // of the last frame
  std::uint64_t now = 0;  // the summary's
};

Hashes PlayHashed(const app::RunSettings& asked) {
  app::DiskFiles files;
  eng::FolderResources resources{files, TT_DATA_DIR};
  eng::MemoryPrefs save;
  Hashes hashes;
  app::RunSettings settings = asked;
  settings.afterFrame = [&](const eng::Engine& engine) {
    hashes.old = tt_test::OldStateHash(const_cast<eng::Engine&>(engine), save);
  };
  hashes.now = app::Play(settings, resources, save).summary.hash;
  return hashes;
}

TEST(SeededRuns, PlayTheSameGameAsBefore) {
  const struct {
    std::string_view name;
    app::RunSettings settings;
    std::uint64_t old;  // taken before the shared values were registered
    std::uint64_t now;  // the runner's
  } kRuns[] = {
      {"level 3",
       {.level = 3, .seed = 2, .autoplay = true},
       0x8d1923232797b5b2ull,
       0x6e0b89f429294a07ull},
      {"level 37 average",
       {.level = 37, .seed = 5, .player = &app::kAverage, .frames = 2400},
       0x2fda754bbc0d1704ull,
       0xbfa46063e5374833ull},
      {"levels from 95",
       {.level = 95, .seed = 11, .autoplay = true, .frames = 6000, .repeat = true},
       0x9b8ac4de0b8f803eull,
       0xf4b9100e0a4ebe39ull},
      {"survival",
       {.scene = scenes::kSurvival, .seed = 3, .autoplay = true, .frames = 2400},
       0x5b6aad71d0e9ac23ull,
       0x4b5859e96535860cull},
      {"survival casual",
       {.scene = scenes::kSurvival, .seed = 7, .player = &app::kCasual, .frames = 2400},
       0xc18f3a258847c0e4ull,
       0xdb00b397b65c84c3ull},
      {"time rush",
       {.scene = scenes::kTimeMode, .seed = 4, .autoplay = true, .frames = 2400},
       0xcf13d33b99f69387ull,
       0xb34d91444599d255ull},
  };
  for (const auto& run : kRuns) {
    SCOPED_TRACE(run.name);
    const Hashes hashes = PlayHashed(run.settings);
    EXPECT_EQ(hashes.old, run.old) << std::hex << "0x" << hashes.old;
    EXPECT_EQ(hashes.now, run.now) << std::hex << "0x" << hashes.now;
  }
}

}  // namespace
