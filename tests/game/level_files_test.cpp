// Every shipped level file reads cleanly through the game's own loader and gives a playable
// level: the required keys present, each lower bound at or below its upper bound. The planned
// hard levels stand out from their neighbours, bosses follow (outside those bursts) from the level
// that opens the boss range, and the boss range holds a distinct monster in every entry.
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
#include "scenes/hard_levels.h"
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

// The curve is a sawtooth: each planned hard level is a burst whose every wave walks faster
// than the slowest waves of either neighbour, and the level after it is a breather with a wave
// fewer than the level after that. Bosses follow from the level that opens the boss range, except
// in the bursts, too fast for a burrowing boss to come up within reach.
TEST(ShippedLevels, HardLevelsStandOutAndBossesFollowOnceTheirRangeOpens) {
  ResetSharedValues();
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  eng::Engine engine(eng::EngineServices{.resources = &resources});
  auto& reader = engine.CreateObject("LevelManager").AddComponent<LevelManager>();
  constexpr int kBossRangeOpens = 3;  // level / 3 entries of the boss range from here on
  eng::LogCapture log;
  const std::set<int> hard = LoadHardLevels(resources);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  std::vector<int> waves(kLevels + 1), slowest(kLevels + 1);
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(reader.LoadDataFromResources(level));
    waves[level] = reader.timesWaveInt;
    slowest[level] = reader.minSpeedInt;
    if (level >= kBossRangeOpens && !hard.contains(level)) {
      EXPECT_GE(reader.limitRandomBossInt, 3) << "no boss follows";
    }
  }
  EXPECT_FALSE(hard.empty());
  for (int h : hard) {
    SCOPED_TRACE("hard level " + std::to_string(h));
    ASSERT_GT(h, 1);
    ASSERT_LT(h, kLevels - 1);
    EXPECT_GT(slowest[h], slowest[h - 1]);
    EXPECT_GT(slowest[h], slowest[h + 1]);
    EXPECT_LT(waves[h + 1], waves[h + 2]);
  }
}

// The list of hard levels keeps what names a level and leaves out the rest, saying so.
TEST(HardLevelList, KeepsLevelsAndLeavesOutWhatIsNone) {
  struct Case {
    const char* json;
    std::set<int> levels;
    bool logged;
  } cases[] = {{R"({"hardLevels": [14, 19, 14]})", {14, 19}, false},
               {R"({"hardLevels": [0, 101, 2.5, "7", 30]})", {30}, true},
               {R"({"hardLevels": 12})", {}, true},
               {R"([14])", {}, true},
               {"not json", {}, true}};
  for (const Case& c : cases) {
    eng::LogCapture log;
    EXPECT_EQ(ParseHardLevels(c.json), c.levels) << c.json;
    EXPECT_EQ(!log.lines().empty(), c.logged) << c.json;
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
