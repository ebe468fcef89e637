// The human-like players of the balancing table: repeatable from the seed, and playing as their
// profiles say (a casual player clears the first level, nobody tapping loses it, an expert
// clears more of a hard level than a casual player).
#include <gtest/gtest.h>

#include "common/disk_files.h"
#include "common/human_profile.h"
#include "common/level_run.h"
#include "common/play_run.h"
#include "platform/prefs.h"
#include "platform/resources.h"

namespace {

class HumanPlayerTest : public ::testing::Test {
 protected:
  app::PlaySummary Run(int level, std::uint64_t seed, const app::HumanProfile* player) {
    eng::MemoryPrefs prefs;
    return app::Play({.level = level, .seed = seed, .player = player}, resources, prefs).summary;
  }
  int Clears(int level, const app::HumanProfile& profile, int seeds) {
    int cleared = 0;
    for (int s = 1; s <= seeds; ++s)
      cleared += app::PlayLevel(resources, level, static_cast<std::uint64_t>(s), profile).cleared;
    return cleared;
  }
  app::DiskFiles files;
  eng::FolderResources resources{files, TT_DATA_DIR};
};

TEST_F(HumanPlayerTest, SameSeedGivesTheSameRound) {
  for (const app::HumanProfile* p : app::kHumanProfiles) {
    const app::PlaySummary a = Run(45, 7, p);
    const app::PlaySummary b = Run(45, 7, p);
    EXPECT_EQ(a.hash, b.hash) << p->name;
    EXPECT_EQ(a.frames, b.frames) << p->name;
    EXPECT_NE(Run(45, 8, p).hash, a.hash) << p->name;
  }
}

// The one who never taps closes the story dialog but never notices a monster.
TEST_F(HumanPlayerTest, CasualPlayerClearsTheFirstLevelAndOneWhoNeverTapsLosesIt) {
  EXPECT_EQ(Clears(1, app::kCasual, 5), 5);
  app::HumanProfile blind = app::kCasual;
  blind.reactionLeast = blind.reactionMost = 1e6f;
  const app::PlaySummary lost = Run(1, 1, &blind);
  EXPECT_EQ(lost.end, "lost");
  EXPECT_TRUE(lost.kills.empty());
}

TEST_F(HumanPlayerTest, ExpertClearsMoreOfAHardLevelThanACasualPlayer) {
  constexpr int kLevel = 60;
  constexpr int kSeeds = 12;
  EXPECT_GT(Clears(kLevel, app::kExpert, kSeeds), Clears(kLevel, app::kCasual, kSeeds));
}

TEST(HumanProfiles, AreFoundByTheirNames) {
  EXPECT_EQ(app::HumanProfileNamed("average"), &app::kAverage);
  EXPECT_EQ(app::HumanProfileNamed("Average"), nullptr);
}

}  // namespace
