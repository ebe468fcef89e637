// The daily challenge: one seed a UTC day, the same for everyone; a round of it plays with one
// of each item, feeds its own list only, and grants nothing.
#include "progress/daily_round.h"

#include <gtest/gtest.h>

#include "common/disk_files.h"
#include "common/play_run.h"
#include "common/run_check.h"
#include "core/saved_keys.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "progress/utc_date.h"

namespace {

// DayOf is given milliseconds here, and one day is 86,400,000 of them.
constexpr std::int64_t kDay = std::int64_t{24} * 60 * 60 * 1000;
constexpr std::int64_t kChristmas2025 = 1766620800000;  // 2025-12-25 00:00 UTC

TEST(DailyRound, OneSeedForEachUtcDay) {
  const int day = DailyRound::DayOf({kChristmas2025});
  // Both edges of a day are tried. The constant divides by kDay to exactly 20447, so its last
  // millisecond still gives 20447, the next one 20448, and the millisecond before midnight 20446.
  EXPECT_EQ(DailyRound::DayOf({kChristmas2025 + kDay - 1}), day);
  EXPECT_EQ(DailyRound::DayOf({kChristmas2025 + kDay}), day + 1);
  EXPECT_EQ(DailyRound::DayOf({kChristmas2025 - 1}), day - 1);
  // Five milliseconds past midnight gives the same seed, since the seed hangs on the day number
  // and not on the moment of asking.
  EXPECT_EQ(DailyRound::SeedOf(day), DailyRound::SeedOf(DailyRound::DayOf({kChristmas2025 + 5})));
  EXPECT_NE(DailyRound::SeedOf(day), DailyRound::SeedOf(day + 1));
  EXPECT_NE(DailyRound::SeedOf(day), DailyRound::SeedOf(day - 1));
}

// Days as dates, both ways, across leap days and eras; only real dates in the one form are read.
TEST(DailyRound, DaysAreDates) {
  EXPECT_EQ(utc_date::ParseDay("2025-12-25"), DailyRound::DayOf({kChristmas2025}));
  // Days 0 and -1 lie on either side of the epoch. The year 2000 has a leap day because it divides
  // by 400, while 2100 has none, so there 1 March follows 28 February.
  const struct {
    const char* text;
    int day;
  } kDates[] = {{"1970-01-01", 0},
                {"2000-02-29", 11016},
                {"2026-12-26", 20813},
                {"2100-03-01", 47541},
                {"1969-12-31", -1}};
  for (const auto& d : kDates) {
    SCOPED_TRACE(d.text);
    EXPECT_EQ(utc_date::ParseDay(d.text), d.day);
    const utc_date::Date date = utc_date::DateOf(d.day);
    EXPECT_EQ(utc_date::DayOf(date), d.day);
  }
  EXPECT_EQ(utc_date::DayText(20813), "26 Dec 2026");
  EXPECT_EQ(utc_date::DayText(11016), "29 Feb 2000");
  // First come leap days of years without one, then months and days out of range, then texts in
  // another order, a one-digit month, a trailing character, nothing and a word.
  for (const char* bad : {"2026-02-29", "2100-02-29", "2026-13-01", "2026-00-10", "2026-12-32",
                          "26-12-2026", "2026-1-26", "2026-12-26x", "", "today"})
    EXPECT_FALSE(utc_date::ParseDay(bad)) << bad;
}

TEST(DailyRound, ItsListKeepsTheBestOfEachOfTheLastTenDays) {
  eng::MemoryPrefs prefs;
  // Record returns the day's best so far: 30 after 50 leaves 50, and 70 replaces it.
  EXPECT_EQ(DailyRound::Record(prefs, 100, 50), 50);
  EXPECT_EQ(DailyRound::Record(prefs, 100, 30), 50);
  EXPECT_EQ(DailyRound::Record(prefs, 100, 70), 70);
  // With day 100 this makes eleven days for ten places. The newest stands at index 0 and day 101
  // at index 9, each score being its own day number.
  for (int day = 101; day <= 110; ++day) DailyRound::Record(prefs, day, day);
  EXPECT_EQ(prefs.GetInt("dailyDay0", 0), 110);
  EXPECT_EQ(prefs.GetInt("daily0", 0), 110);
  EXPECT_EQ(prefs.GetInt("dailyDay9", 0), 101);
  EXPECT_EQ(DailyRound::BestOf(prefs, 100), 0) << "the eleventh day back has dropped out";
  EXPECT_EQ(DailyRound::Scores(prefs).size(), 10u);
}

TEST(DailyRound, ARoundIsTheSameForEveryoneAndTouchesNothingElse) {
  app::DiskFiles files;
  eng::FolderResources resources{files, TT_DATA_DIR};
  eng::MemoryPrefs prefs;
  // The stock is uneven on purpose: a round that used or wrote back the player's own items would
  // change these counts.
  prefs.SetInt("CurrentLevel", 30);
  prefs.SetInt("countMeat", 0);
  prefs.SetInt("countBomb", 9);
  prefs.SetInt("countBrainHit", 12);
  const int day = DailyRound::DayOf({kChristmas2025});
  app::RunRecording run;
  // Neither scene nor seed is passed, so the mode and seed checked below follow from the day
  // alone.
  const app::RunResult result =
      app::Play({.autoplay = true, .record = &run, .day = day}, resources, prefs);
  EXPECT_EQ(result.summary.mode, "timerush");
  EXPECT_EQ(result.summary.seed, DailyRound::SeedOf(day));
  EXPECT_EQ(result.summary.end, "timed out");
  EXPECT_GT(result.summary.items.at("bomb") + result.summary.items.at("meat"), 0)
      << "the bar holds one of each, whatever the player owns";
  // The default of -1 tells a key that has gone missing from a stored zero.
  EXPECT_EQ(prefs.GetInt("countMeat", -1), 0);
  EXPECT_EQ(prefs.GetInt("countBomb", -1), 9);
  EXPECT_EQ(prefs.GetInt("countBrainHit", -1), 12);
  for (const char* untouched : {"timerush0", "highScoreTimeMode", "Object4", "coinScore"})
    EXPECT_FALSE(prefs.HasKey(untouched)) << untouched;
  EXPECT_EQ(prefs.GetInt("dailyDay0", 0), day);
  EXPECT_EQ(prefs.GetInt("daily0", 0), result.summary.score);

  // The recording names its mode and day, and CheckRun must reach the same end from it.
  EXPECT_EQ(run.mode, app::RunRecording::Mode::Daily);
  EXPECT_EQ(run.day, day);
  EXPECT_EQ(app::CheckRun(run, resources).verdict, app::RunCheck::Verdict::Matches);
}

}  // namespace
