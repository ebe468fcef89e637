// The kept runs: the best of each level and of the timed modes stay, the oldest others go when
// the shelf is full, and runs of another version stay listed, marked as older, but cannot be
// watched.
#include "common/run_shelf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "common/rounds.h"

namespace {

using Mode = app::RunRecording::Mode;

// Fills a shelf with made-up runs and checks which ones it ranks, drops and offers for watching.
// Made builds a finished run from a few figures, and Keep stores it under its app::KeptName and
// passes back the names of the runs that had to go. Most tests then question the shelf directly,
// while the last one asks through app::Rounds. The shelf and the runs from Made share this
// version, so a run counts as playable unless a test alters it.
const app::DataVersion kHere{1, 42};

// Callers give each run on a shelf its own start time, which tells apart runs that are otherwise
// equal.
app::RunRecording Made(Mode mode, int level, int stars, int score, std::int64_t start) {
  app::RunRecording run;
  run.rulesVersion = kHere.rules;
  run.dataHash = kHere.dataHash;
  run.mode = mode;
  run.level = level;
  run.end = mode == Mode::Level ? (stars > 0 ? "cleared" : "lost") : "lost";
  run.stars = stars;
  run.score = score;
  run.startMillis = start;
  run.frames = 60;
  return run;
}

std::vector<std::string> Keep(app::RunShelf& shelf, const app::RunRecording& run,
                              std::size_t bytes = 1000) {
  return shelf.Keep(app::KeptName(run), run, bytes);
}

TEST(KeptRuns, TheBestOfALevelIsMostStarsThenTheHigherScore) {
  app::RunShelf shelf(kHere);
  Keep(shelf, Made(Mode::Level, 4, 2, 900, 1));
  Keep(shelf, Made(Mode::Level, 4, 3, 300, 2));
  Keep(shelf, Made(Mode::Level, 4, 3, 500, 3));
  Keep(shelf, Made(Mode::Level, 4, 3, 500, 4));  // a tie: the older stays the best
  Keep(shelf, Made(Mode::Level, 5, 1, 100, 5));
  ASSERT_TRUE(shelf.BestOfLevel(4));
  EXPECT_EQ(shelf.BestOfLevel(4)->run.startMillis, 3);
  EXPECT_EQ(shelf.BestOfLevel(5)->run.score, 100);
  EXPECT_FALSE(shelf.BestOfLevel(6));
}

TEST(KeptRuns, TimedModesKeepTheirThreeBestAndTheDailyItsBestOfEachDay) {
  app::RunShelf shelf(kHere);
  // The scores come out as 100, 200, 300, 400, 100, 200 with starts 1 to 6, so the best are
  // neither the first nor the last ones added.
  for (int i = 0; i < 6; ++i) Keep(shelf, Made(Mode::TimeRush, 1, 0, 100 * (i % 4 + 1), i + 1));
  std::vector<int> scores;
  for (const app::KeptRun* k : shelf.Best(Mode::TimeRush)) scores.push_back(k->run.score);
  EXPECT_EQ(scores, (std::vector<int>{400, 300, 200}));
  EXPECT_TRUE(shelf.Best(Mode::Survival).empty());
  // Two runs share day 20000, and only the 80 may stand for it; the 10 is listed because it is
  // alone on its day.
  for (const auto& [day, score] : {std::pair{20000, 50}, {20000, 80}, {20001, 10}}) {
    app::RunRecording daily = Made(Mode::Daily, 1, 0, score, 100 + score);
    daily.day = day;
    Keep(shelf, daily);
  }
  scores.clear();
  for (const app::KeptRun* k : shelf.Best(Mode::Daily)) scores.push_back(k->run.score);
  EXPECT_EQ(scores, (std::vector<int>{80, 10}));
  EXPECT_EQ(shelf.WithScore(Mode::TimeRush, 300)->run.startMillis, 3);
}

TEST(KeptRuns, AFullShelfDropsTheOldestRunThatIsNoBest) {
  app::RunShelf shelf(kHere);
  Keep(shelf, Made(Mode::Level, 1, 3, 999, 1));  // the oldest, but the best of its level
  std::vector<std::string> dropped;
  // With the three-star run already there, this loop adds one run more than the shelf holds, so
  // exactly one has to go: the one with i = 0, started at 10.
  for (int i = 0; i < static_cast<int>(app::RunShelf::kMostRuns); ++i) {
    const std::vector<std::string> now = Keep(shelf, Made(Mode::Level, 1, 1, i, 10 + i));
    dropped.insert(dropped.end(), now.begin(), now.end());
  }
  EXPECT_EQ(shelf.runs().size(), app::RunShelf::kMostRuns);
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0], app::KeptName(Made(Mode::Level, 1, 1, 0, 10)));
  EXPECT_EQ(shelf.BestOfLevel(1)->run.score, 999);

  // Bytes count too: one large run pushes the oldest others out.
  const std::vector<std::string> out = Keep(shelf, Made(Mode::Survival, 1, 0, 5, 1000),
                                            app::RunShelf::kMostBytes - std::size_t{150} * 1000);
  // The large run leaves room for 150 runs of 1000 bytes under the byte limit, so those beyond
  // that must go, though the number of runs alone would call for far fewer.
  EXPECT_GE(out.size(), 50u);
  EXPECT_TRUE(shelf.Named(app::KeptName(Made(Mode::Survival, 1, 0, 5, 1000))));
  EXPECT_TRUE(shelf.BestOfLevel(1));
}

// Where the menu offers a kept run, what a watch button shows: the best run this game can play,
// else an older one marked as such, else nothing.
class ShelfKeeper final : public app::RunKeeper {
 public:
  const app::RunShelf& shelf() const override { return kept; }
  void Keep(const app::RunRecording&) override {}
  // Nothing can be read back here, so the answers checked below rest on the shelf's list alone.
  std::optional<app::RunRecording> Read(const app::KeptRun&) override { return std::nullopt; }
  app::RunShelf kept{kHere};
};

TEST(KeptRuns, ARunOfAnotherVersionStaysListedButCannotBeWatched) {
  ShelfKeeper keeper;
  app::RunShelf& shelf = keeper.kept;
  // Changes only the data hash, from 42 to 7; the rules version still matches, so this difference
  // alone must make a run unplayable.
  auto older = [](app::RunRecording run) {
    run.dataHash = 7;
    return run;
  };
  shelf.Add("old.run", older(Made(Mode::Level, 2, 3, 50, 1)), 100);
  shelf.Add("new.run", Made(Mode::Level, 2, 2, 40, 2), 100);
  shelf.Add("old3.run", older(Made(Mode::Level, 3, 1, 10, 3)), 100);
  shelf.Add("rush.run", older(Made(Mode::TimeRush, 1, 0, 900, 4)), 100);
  app::RunRecording daily = older(Made(Mode::Daily, 1, 0, 300, 5));
  daily.day = 20813;
  shelf.Add("daily.run", daily, 100);
  ASSERT_TRUE(shelf.Named("old.run"));
  EXPECT_FALSE(shelf.Named("old.run")->playable);
  EXPECT_EQ(shelf.BestOfLevel(2)->name, "old.run") << "kept as the best";
  // With true, only playable runs compete, so the two-star run wins over the older three-star one.
  EXPECT_EQ(shelf.BestOfLevel(2, true)->name, "new.run");

  app::Rounds::Setup setup;
  setup.keeper = &keeper;
  app::Rounds rounds(setup);
  using Kept = WatchableRuns::Kept;
  EXPECT_EQ(rounds.OfLevel(2), Kept::Watchable);
  EXPECT_EQ(rounds.OfLevel(3), Kept::Older);
  EXPECT_EQ(rounds.OfLevel(4), Kept::None);
  EXPECT_EQ(rounds.OfScore("TimeMode", 900), Kept::Older);
  EXPECT_EQ(rounds.OfScore("TimeMode", 800), Kept::None);
  // The 900 was scored in the timed mode, so the same score in another mode must find nothing.
  EXPECT_EQ(rounds.OfScore("Survival", 900), Kept::None);
  EXPECT_EQ(rounds.OfDay(20813), Kept::Older);
  EXPECT_EQ(rounds.OfDay(20812), Kept::None);
}

}  // namespace
