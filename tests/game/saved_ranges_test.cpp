// The one table of saved ranges covers what the game saves: every key written while the modes
// are played has a range, so a save holding it loads it held to that range.
#include "core/saved_ranges.h"

#include <gtest/gtest.h>

#include "common/disk_files.h"
#include "common/play_run.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "progress/active_level_btb.h"

namespace {

TEST(SavedRanges, EveryKeyThatPlaySavesHasARange) {
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  eng::MemoryPrefs prefs;
  ActiveLevelBtb::OpenLevels(prefs);
  for (const app::RunSettings& settings :
       {app::RunSettings{.level = 1, .autoplay = true},
        app::RunSettings{.level = 6, .autoplay = true},
        app::RunSettings{.scene = scenes::kSurvival, .autoplay = true, .frames = 3600},
        app::RunSettings{.scene = scenes::kTimeMode, .autoplay = true, .frames = 6000}})
    app::Play(settings, resources, prefs);
  ASSERT_GT(prefs.values().size(), 20u);
  for (const auto& [key, value] : prefs.values()) {
    const eng::KeyRange* range = eng::RangeOf(keys::SavedRanges(), key);
    ASSERT_NE(range, nullptr) << key;
    EXPECT_GE(value, range->least) << key;
    EXPECT_LE(value, range->most) << key;
  }
}

}  // namespace
