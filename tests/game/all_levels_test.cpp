// Every shipped level, played through by the autoplayer with the level's number as its seed,
// is cleared. One case per level, so a failure names its level and the cases run in parallel.
#include <gtest/gtest.h>

#include <string>

#include "common/disk_files.h"
#include "common/level_run.h"
#include "platform/resources.h"
#include "scenes/round_ui.h"

namespace {

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, IsClearedByTheAutoplayer) {
  const int level = GetParam();
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  const app::LevelRun run = app::PlayLevel(resources, level, static_cast<std::uint64_t>(level));
  EXPECT_TRUE(run.cleared) << (run.lost ? "lost" : "not over") << " after " << run.seconds
                           << " s, at wave " << run.waves << ", hearts lost " << run.heartsLost;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, ::testing::Range(1, round_ui::kLastLevel + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Level" + std::to_string(param.param);
                         });

}  // namespace
