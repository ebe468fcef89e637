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
       0x5318e2d6fd3e86feull,
       0xac82aa7f1c42d636ull},
      {"level 37 average",
       {.level = 37, .seed = 5, .player = &app::kAverage, .frames = 2400},
       0x95a477b978c4d4ccull,
       0x19aa7bdf0ca56230ull},
      {"levels from 95",
       {.level = 95, .seed = 11, .autoplay = true, .frames = 6000, .repeat = true},
       0xba6ac2808d983f42ull,
       0xb341f0ce677eb9c8ull},
      {"survival",
       {.scene = scenes::kSurvival, .seed = 3, .autoplay = true, .frames = 2400},
       0x7f6cc8e3b24cdc39ull,
       0x8180fee89388a6a1ull},
      {"survival casual",
       {.scene = scenes::kSurvival, .seed = 7, .player = &app::kCasual, .frames = 2400},
       0x9a66dc466ba97aa2ull,
       0x546cb5f033414a20ull},
      {"time rush",
       {.scene = scenes::kTimeMode, .seed = 4, .autoplay = true, .frames = 2400},
       0xd4098c87fba133a5ull,
       0x749c75f310855decull},
  };
  for (const auto& run : kRuns) {
    SCOPED_TRACE(run.name);
    const Hashes hashes = PlayHashed(run.settings);
    EXPECT_EQ(hashes.old, run.old) << std::hex << "0x" << hashes.old;
    EXPECT_EQ(hashes.now, run.now) << std::hex << "0x" << hashes.now;
  }
}

}  // namespace
