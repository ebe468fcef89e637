// The menu's watch buttons: shown beside a cleared level's stars and on the high-score rows
// whose run the front end keeps, and nowhere else; a press asks the front end to show that run,
// while the level button beside it still starts the level.
#include <string>
#include <utility>
#include <vector>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "play/highscore_manager.h"
#include "progress/watchable_runs.h"
#include "support/menu_fixture.h"
#include "ui/watch_button.h"

namespace {

class KeptForTest final : public WatchableRuns {
 public:
  bool HasLevel(int level) const override { return level == 3; }
  bool HasScore(std::string_view scene, int score) const override {
    return scene == "TimeMode" && score == 500;
  }
  void WatchLevel(int level) override { asked.push_back("level " + std::to_string(level)); }
  void WatchScore(std::string_view scene, int score) override {
    asked.push_back(std::string(scene) + " " + std::to_string(score));
  }
  std::vector<std::string> asked;
};

class WatchButtons : public tt_test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    WatchableRuns::lent = &kept;
    prefs.SetInt(keys::kFirst, 1);
    prefs.SetInt(keys::kCurrentLevel, 10);
    prefs.SetInt(keys::Level(3), 2);
    prefs.SetInt(keys::Timerush(0), 500);
    prefs.SetInt(keys::Timerush(1), 200);
    OpenMenu();
  }
  void TearDown() override {
    WatchableRuns::lent = nullptr;
    MenuFixture::TearDown();
  }
  // The watch button under `holder`.
  eng::GameObject& WatchOf(std::string_view holder) {
    eng::GameObject& h = Widget(holder);
    for (std::size_t i = 0; i < h.childCount(); ++i)
      if (h.Child(i).name() == "Watch") return h.Child(i);
    ADD_FAILURE() << "no watch button under " << holder;
    std::abort();
  }

  KeptForTest kept;
};

TEST_F(WatchButtons, BesideTheStarsOfALevelWithAKeptRun) {
  Click("PlayButton");
  Seconds(0.6f);
  Click("LevelMode");
  Seconds(0.3f);
  EXPECT_TRUE(WatchOf("Entry3").activeSelf());
  EXPECT_FALSE(WatchOf("Entry4").activeSelf());
  Click(WatchOf("Entry3"));
  EXPECT_EQ(kept.asked, (std::vector<std::string>{"level 3"}));
  EXPECT_EQ(engine.activeSceneName(), scenes::kStart) << "the watch button starts no level";
  Click("3");
  Seconds(0.7f);
  EXPECT_EQ(engine.activeSceneName(), scenes::kLevel) << "the level button still does";
}

TEST_F(WatchButtons, OnTheHighScoreRowsOfTheTabShown) {
  auto& scores = *Widget("highscoreObj").GetComponent<HighscoreManager>();
  scores.GetInt(scores.timeRushInt, "timerush");
  scores.TimeText();
  EXPECT_TRUE(WatchOf("Row0").activeSelf());
  EXPECT_FALSE(WatchOf("Row1").activeSelf());
  EXPECT_FALSE(WatchOf("Row2").activeSelf()) << "an empty row has nothing to watch";
  WatchOf("Row0").GetComponent<WatchButton>()->Watch();
  EXPECT_EQ(kept.asked, (std::vector<std::string>{"TimeMode 500"}));
  scores.SurvivalText();
  EXPECT_FALSE(WatchOf("Row0").activeSelf());
}

}  // namespace
