// The score keeper and the high-score screen: the mode's best, the high-score lists with their
// tie rule, the achievement counters, and the touch handler switched off after the round.
#include "play/score.h"

#include <string>
#include <vector>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "play/check_heart.h"
#include "play/highscore_manager.h"
#include "support/play_fixture.h"

namespace {

using eng::GameObject;

class ScoreKeeping : public tt_test::PlayFixture {
 protected:
  Score& keeper() { return *engine.FindComponent<Score>(); }
  void StoreList(std::string_view name, const std::vector<int>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
      prefs.SetInt(std::string(name) + std::to_string(i), list[i]);
  }
  std::vector<int> StoredList(std::string_view name, std::size_t n) {
    std::vector<int> list;
    for (std::size_t i = 0; i < n; ++i)
      list.push_back(prefs.GetInt(std::string(name) + std::to_string(i), -1));
    return list;
  }
  // A survival round that ends with `score`.
  void PlaySurvival(int score) {
    LoadPlayScene(scenes::kSurvival);
    Score::score = score;
    CheckHeart::myheart = 3;
    Frames(1);
  }
};

std::vector<int> Padded(std::vector<int> list) {
  list.resize(10, 0);
  return list;
}

// Only a new best enters the list: before the first entry it beats, equal entries staying in
// front, the last entry dropping out.
TEST_F(ScoreKeeping, SurvivalBestAndItsList) {
  struct Case {
    const char* name;
    int best;  // stored before; -1 for none
    std::vector<int> before;
    int score;
    std::vector<int> after;
    int shown;    // txtHighScore
    int object3;  // -1: not written
  } cases[] = {
      {"first", -1, {}, 350, {350}, 350, 350},
      {"lower", 350, {350}, 200, {350}, 350, -1},
      {"tie", 350, {350}, 350, {350}, 350, -1},
      {"higher", 350, {350}, 500, {500, 350}, 500, 500},
      {"full",
       1000,
       {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100},
       1200,
       {1200, 1000, 900, 800, 700, 600, 500, 400, 300, 200},
       1200,
       1200},
      {"equal entry stays in front", -1, {500, 300, 200}, 300, {500, 300, 300, 200}, 300, 300},
  };
  for (const Case& c : cases) {
    prefs = {};
    if (c.best >= 0) prefs.SetInt(keys::HighScore(scenes::kSurvival), c.best);
    StoreList("survival", Padded(c.before));
    PlaySurvival(c.score);
    EXPECT_EQ(StoredList("survival", 10), Padded(c.after)) << c.name;
    EXPECT_EQ(prefs.GetInt(keys::HighScore(scenes::kSurvival), -1), c.shown) << c.name;
    EXPECT_EQ(keeper().txtHighScore->text(), std::to_string(c.shown)) << c.name;
    EXPECT_EQ(keeper().txtScoreDie->text(), std::to_string(c.score)) << c.name;
    EXPECT_EQ(prefs.GetInt(keys::Object(keys::kBestSurvival), -1), c.object3) << c.name;
    EXPECT_FALSE(prefs.HasKey("timerush0")) << c.name;
    EXPECT_FALSE(prefs.HasKey("survival10")) << c.name;  // the entry that dropped out
  }
}

TEST_F(ScoreKeeping, TimeRushRecordsWhenTheClockRunsOut) {
  prefs.SetInt(keys::HighScore(scenes::kTimeMode), 90);
  LoadPlayScene(scenes::kTimeMode);
  EXPECT_EQ(keeper().txtHighScore->text(), "0") << "before the end it shows newHighScore";
  Score::score = 140;
  CheckHeart::myheart = 3;  // a touched child does not stop the clock
  Seconds(1);
  EXPECT_FALSE(prefs.HasKey("timerush0"));
  CheckHeart::timerDefault = 1;
  Seconds(2.5f);
  EXPECT_EQ(StoredList("timerush", 3), (std::vector<int>{140, 0, 0}));
  EXPECT_EQ(prefs.GetInt(keys::Object(keys::kBestTimeRush), 0), 140);
  EXPECT_EQ(prefs.GetInt(keys::HighScore(scenes::kTimeMode), 0), 140);
  EXPECT_FALSE(prefs.HasKey("survival0"));
}

TEST_F(ScoreKeeping, TouchHandlerGoesOffAQuarterSecondAfterTheDialog) {
  PlaySurvival(10);
  eng::ObjectRef touch = engine.FindWithTag(tags::kMultiTouch);
  Seconds(1.2f);
  EXPECT_TRUE(touch->activeSelf());
  Seconds(0.1f);
  EXPECT_FALSE(touch->activeSelf());
}

// A kill that lands after the end counts as a further best; the round keeps one entry in the
// list, so no older round drops out for it.
TEST_F(ScoreKeeping, LateKillIsAFurtherBestOfTheSameEntry) {
  prefs.SetInt(keys::HighScore(scenes::kSurvival), 50);
  StoreList("survival", {50, 40, 0});
  PlaySurvival(100);
  EXPECT_EQ(StoredList("survival", 3), (std::vector<int>{100, 50, 40}));
  for (int late : {130, 150}) {
    Score::score = late;
    Frames(1);
    EXPECT_EQ(StoredList("survival", 4), (std::vector<int>{late, 50, 40, 0}));
    EXPECT_EQ(prefs.GetInt(keys::Object(keys::kBestSurvival), 0), late);
    EXPECT_EQ(keeper().txtScoreDie->text(), std::to_string(late));
  }
  PlaySurvival(120);  // the next round is a round of its own
  EXPECT_EQ(StoredList("survival", 4), (std::vector<int>{150, 50, 40, 0}));
  PlaySurvival(160);
  EXPECT_EQ(StoredList("survival", 4), (std::vector<int>{160, 150, 50, 40}));
}

TEST_F(ScoreKeeping, LevelRoundsKeepNoBest) {
  Score::score = 80;
  CheckHeart::myheart = 3;
  Seconds(2);
  EXPECT_FALSE(prefs.HasKey(keys::HighScore(scenes::kLevel)));
  EXPECT_FALSE(prefs.HasKey("survival0"));
  EXPECT_TRUE(engine.FindWithTag(tags::kMultiTouch));
  EXPECT_EQ(keeper().txtScore->text(), "score 80");
}

TEST_F(ScoreKeeping, CoinSumLoadsFromTheStore) {
  prefs.SetInt(keys::kCoinScore, 700);
  PlaySurvival(50);
  EXPECT_EQ(prefs.GetInt(keys::kCoinScore, 0), 750);
  EXPECT_EQ(Score::coinScore, 750);
}

// The high-score screen: each row's score ("-" while empty), the shown tab drawn over the other.
TEST_F(ScoreKeeping, HighScoreScreenShowsEitherList) {
  StoreList("survival", {1200, 800});
  StoreList("timerush", {60, 50, 40});
  GameObject& screen = engine.CreateObject("HighScores");
  GameObject& tabs = engine.CreateObject("Tabs");
  GameObject& survival = engine.CreateObject("SurvivalTab", &tabs);
  GameObject& time = engine.CreateObject("TimeTab", &tabs);
  auto& manager = screen.AddComponent<HighscoreManager>();
  manager.survialObj = &survival;
  manager.timeObj = &time;
  manager.survivalInt.assign(3, 0);
  manager.timeRushInt.assign(3, 0);
  for (int i = 0; i < 3; ++i)
    manager.listText.emplace_back(&engine.CreateObject("Row", &screen).AddComponent<eng::Text>());
  auto rows = [&] {
    std::vector<std::string> out;
    for (const auto& row : manager.listText) out.push_back(row->text());
    return out;
  };
  Frames(1);
  EXPECT_EQ(rows(), (std::vector<std::string>{"1200", "800", "-"}));
  EXPECT_EQ(&tabs.Child(1), &survival);
  EXPECT_TRUE(screen.SendAction("TimeText"));
  EXPECT_EQ(rows(), (std::vector<std::string>{"60", "50", "40"}));
  EXPECT_EQ(&tabs.Child(1), &time);
  EXPECT_TRUE(screen.SendAction("SurvivalText"));
  EXPECT_EQ(rows()[0], "1200");
  EXPECT_EQ(&tabs.Child(1), &survival);
}

}  // namespace
