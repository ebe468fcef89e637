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
       0x45ec3e6f5b9523aeull,
       0x74132323f93f7aaaull},
      {"level 37 average",
       {.level = 37, .seed = 5, .player = &app::kAverage, .frames = 2400},
       0x49f578d3d76b6c90ull,
       0x3224d86f3fd4ed40ull},
      {"levels from 95",
       {.level = 95, .seed = 11, .autoplay = true, .frames = 6000, .repeat = true},
       0x8e81a107d8645e30ull,
       0x124b603ad61921feull},
      {"survival",
       {.scene = scenes::kSurvival, .seed = 3, .autoplay = true, .frames = 2400},
       0xf4055be4675d2369ull,
       0x5cc49637bfdf510dull},
      {"survival casual",
       {.scene = scenes::kSurvival, .seed = 7, .player = &app::kCasual, .frames = 2400},
       0xda5e0d1476f279d7ull,
       0xef2269b217991c4full},
      {"time rush",
       {.scene = scenes::kTimeMode, .seed = 4, .autoplay = true, .frames = 2400},
       0x88464db9db7fa64cull,
       0x26516b081e6f7a78ull},
  };
  for (const auto& run : kRuns) {
    SCOPED_TRACE(run.name);
    const Hashes hashes = PlayHashed(run.settings);
    EXPECT_EQ(hashes.old, run.old) << std::hex << "0x" << hashes.old;
    EXPECT_EQ(hashes.now, run.now) << std::hex << "0x" << hashes.now;
  }
}

}  // namespace
