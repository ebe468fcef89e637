// Every shipped level file reads cleanly through the game's own loader and gives a playable
// level: the required keys present, each lower bound at or below its upper bound.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "common/disk_files.h"
#include "core/shared_values.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "waves/level_manager.h"

namespace {

constexpr int kLevels = 100;
constexpr std::string_view kRequiredKeys[] = {"TimesWave/", "MinZombie/", "MaxZombie/", "MinSpeed/",
                                              "MaxSpeed/"};

bool HasLineStartingWith(std::string_view text, std::string_view key) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (text.substr(at, end - at).starts_with(key)) return true;
    at = end + 1;
  }
  return false;
}

TEST(ShippedLevels, EveryLevelLoadsWithItsKeysAndOrderedBounds) {
  ResetSharedValues();
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  eng::Engine engine(eng::EngineServices{
      .prefs = nullptr, .audio = nullptr, .device = nullptr, .resources = &resources, .seed = 1});
  eng::LogCapture log;
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::optional<std::string> text = resources.LoadText("levels/" + std::to_string(level));
    ASSERT_TRUE(text.has_value());
    for (std::string_view key : kRequiredKeys) EXPECT_TRUE(HasLineStartingWith(*text, key)) << key;

    auto& reader = engine.CreateObject("LevelManager").AddComponent<LevelManager>();
    EXPECT_TRUE(reader.LoadDataFromResources(level));
    EXPECT_GE(reader.timesWaveInt, 1);
    EXPECT_GE(reader.minSpeedInt, 1);  // a wave at speed 0 would never arrive
    EXPECT_GE(reader.minZombieInt, 0);
    EXPECT_LE(reader.minZombieInt, reader.maxZombieInt);
    EXPECT_LE(reader.minSpeedInt, reader.maxSpeedInt);
    EXPECT_LE(reader.minDirectionInt, reader.maxDirectionInt);
  }
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
