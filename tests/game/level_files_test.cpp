// Every shipped level file reads cleanly through the game's own loader and gives a playable
// level: the required keys present, each lower bound at or below its upper bound. The levels
// only grow harder, bosses follow from the level that opens the boss range, and the boss range
// holds a distinct monster in every entry.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/disk_files.h"
#include "core/shared_values.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "scenes/game_scenes.h"
#include "scenes/monster_templates.h"
#include "waves/level_manager.h"
#include "waves/spawm_tranform_auto.h"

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

// What makes a level hard, as its file gives it: each figure, and the shares of diagonal waves
// and of bosses among the followers (a direction draw of 0 walks diagonally; a follower is a
// boss one time in LimitRandomBoss - 1 when that is 3 or more).
std::vector<double> Hardness(const LevelManager& f) {
  const int draws = f.maxDirectionInt - f.minDirectionInt;
  const bool can_be_diagonal = f.minDirectionInt <= 0 && f.maxDirectionInt > 0;
  const double diagonal = can_be_diagonal ? 1.0 / draws : 0;
  const double boss = f.limitRandomBossInt >= 3 ? 1.0 / (f.limitRandomBossInt - 1) : 0;
  return {static_cast<double>(f.timesWaveInt),
          static_cast<double>(f.minZombieInt),
          static_cast<double>(f.maxZombieInt),
          static_cast<double>(f.minSpeedInt),
          static_cast<double>(f.maxSpeedInt),
          diagonal,
          boss};
}

TEST(ShippedLevels, NoLevelIsEasierThanTheOneBeforeAndBossesFollowOnceTheirRangeOpens) {
  ResetSharedValues();
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  eng::Engine engine(eng::EngineServices{.resources = &resources});
  auto& reader = engine.CreateObject("LevelManager").AddComponent<LevelManager>();
  constexpr const char* kFigures[] = {"waves",     "least followers", "most followers", "min speed",
                                      "max speed", "diagonal share",  "boss share"};
  constexpr int kBossRangeOpens = 3;  // level / 3 entries of the boss range from here on
  std::vector<double> before;
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(reader.LoadDataFromResources(level));
    const std::vector<double> now = Hardness(reader);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_GE(now[i], before[i]) << kFigures[i];
    if (level >= kBossRangeOpens) {
      EXPECT_GE(reader.limitRandomBossInt, 3) << "no boss follows";
    }
    before = now;
  }
}

TEST(ShippedBosses, EveryEntryOfTheBossRangeIsADistinctMonsterAndTheHugeBossIsLast) {
  ResetSharedValues();
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  eng::Engine engine(eng::EngineServices{.resources = &resources});
  const auto tuning = LoadMonsterTuning(engine);
  ASSERT_TRUE(tuning.has_value());
  const std::vector<eng::Template> bosses = templates::BuildMonsterSet(*tuning).bosses;
  ASSERT_EQ(bosses.size(), tuning->bosses.size()) << "a boss name the tuning does not know";
  ASSERT_EQ(bosses.size(), static_cast<std::size_t>(SpawmTranformAuto::kHugeBoss + 1));
  std::set<std::string> names;
  for (const eng::Template& boss : bosses) {
    eng::GameObject& o = *engine.Instantiate(boss, {0, 0, 0}, 0);
    EXPECT_TRUE(names.insert(o.name()).second) << o.name() << " twice";
  }
  eng::GameObject& huge = *engine.Instantiate(bosses[SpawmTranformAuto::kHugeBoss], {0, 0, 0}, 0);
  EXPECT_TRUE(huge.CompareTag(tags::kHuge));
}

}  // namespace
