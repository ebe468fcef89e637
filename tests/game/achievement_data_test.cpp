// The achievement table's data: ten categories of rising thresholds; a faulty one has no tiers.
#include "scenes/achievement_data.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

// Feeds small JSON tables to Parse and checks the thresholds, goal texts and log messages that
// result. Bad input never stops the parse: the fault goes to the log and a full-sized table still
// comes back.
TEST(AchievementData, FaultyCategoriesHaveNoTiers) {
  eng::LogCapture log;
  const auto table = achievements::Parse(R"({"categories": [
    {"title": "A", "goal": "Smash {n} zombies", "icon": "a", "thresholds": [10, 50, 100]},
    {"title": "B", "goal": "b", "icon": "b", "thresholds": [50, 10]},
    {"title": "C", "goal": "c", "thresholds": [1]}]})");
  // Three categories go in and ten come out. This is an ASSERT because the lines below index the
  // table.
  ASSERT_EQ(table.size(), 10u);
  EXPECT_EQ(table[0].thresholds, (std::vector<int>{10, 50, 100}));
  EXPECT_EQ(achievements::Goal(table[0], 50), "Smash 50 zombies");
  // B fails since 50 then 10 falls, C since it names no icon. A keeps its tiers beside them.
  EXPECT_TRUE(table[1].thresholds.empty());
  EXPECT_TRUE(table[2].thresholds.empty());
  EXPECT_TRUE(log.Contains("category 1 needs whole thresholds that rise"));
  EXPECT_TRUE(log.Contains("category 2 has no \"icon\""));
  EXPECT_TRUE(log.Contains("lists 3 categories"));
  EXPECT_EQ(achievements::Parse("{").size(), 10u);
}

// A tier of one reads in the singular where the category says how.
TEST(AchievementData, TierOfOneReadsInTheSingular) {
  const auto table = achievements::Parse(R"({"categories": [
    {"title": "A", "goal": "Bring down {n} huge bosses", "goalOne": "Bring down a huge boss",
     "icon": "a", "thresholds": [1, 10]},
    {"title": "B", "goal": "Smash {n} dogs", "icon": "b", "thresholds": [1]}]})");
  EXPECT_EQ(achievements::Goal(table[0], 1), "Bring down a huge boss");
  EXPECT_EQ(achievements::Goal(table[0], 10), "Bring down 10 huge bosses");
  // With no goalOne, the plural text serves a tier of one too.
  EXPECT_EQ(achievements::Goal(table[1], 1), "Smash 1 dogs");
}

TEST(AchievementData, ThresholdsAsBadgesShowThem) {
  // Whole thousands drop the decimal: 1000 gives 1k, 1500 gives 1.5k, while 950 stays as it is.
  for (auto [n, text] : {std::pair{950, "950"}, {1000, "1k"}, {1500, "1.5k"}, {20000, "20k"}})
    EXPECT_EQ(achievements::Short(n), text);
}

}  // namespace
