// The menu's watch buttons: shown beside a cleared level's stars and on the high-score and daily
// rows whose run the front end keeps, and nowhere else; a press asks the front end to show that
// run, while the level button beside it still starts the level. A run from an older version is
// marked so and takes no press. On a level's tile it covers no star and no part of the number,
// and a locked tile, whose padlock sits where it would, shows none.
// The daily tab lists each day by its date.
#include <string>
#include <utility>
#include <vector>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/button.h"
#include "platform/widgets.h"
#include "play/highscore_manager.h"
#include "progress/watchable_runs.h"
#include "support/menu_fixture.h"
#include "ui/watch_button.h"

namespace {

class KeptForTest final : public WatchableRuns {
 public:
  Kept OfLevel(int level) const override {
    if (level == 3 || level == kLockedWithRun) return Kept::Watchable;
    return level == 5 ? Kept::Older : Kept::None;
  }
  Kept OfScore(std::string_view scene, int score) const override {
    if (scene != "TimeMode") return Kept::None;
    return score == 500 ? Kept::Watchable : score == 200 ? Kept::Older : Kept::None;
  }
  Kept OfDay(int day) const override { return day == kToday ? Kept::Watchable : Kept::None; }
  void WatchLevel(int level) override { asked.push_back("level " + std::to_string(level)); }
  void WatchScore(std::string_view scene, int score) override {
    asked.push_back(std::string(scene) + " " + std::to_string(score));
  }
  void WatchDay(int day) override { asked.push_back("day " + std::to_string(day)); }
  static constexpr int kToday = 20813;       // 26 Dec 2026
  static constexpr int kLockedWithRun = 12;  // past "CurrentLevel" 10: its run came from before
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
    prefs.SetInt(keys::Daily(0), 900);
    prefs.SetInt(keys::DailyDay(0), KeptForTest::kToday);
    prefs.SetInt(keys::Daily(1), 300);
    prefs.SetInt(keys::DailyDay(1), KeptForTest::kToday - 1);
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
  // Whether the watch button under `holder` is shown as a run from an older version: greyed,
  // taking no press, with its words where it has them.
  bool Older(std::string_view holder) {
    eng::GameObject& watch = WatchOf(holder);
    const bool older = !watch.GetComponent<eng::Button>()->interactable();
    if (watch.childCount() > 0) {
      EXPECT_EQ(watch.Child(0).activeSelf(), older) << holder;
    }
    return older;
  }
  std::string RowText(std::string_view row) {
    eng::GameObject& r = Widget(row);
    for (std::size_t i = 0; i < r.childCount(); ++i)
      if (auto* text = r.Child(i).GetComponent<eng::Text>()) return text->text();
    return "(no text)";
  }

  KeptForTest kept;
};

TEST_F(WatchButtons, BesideTheStarsOfALevelWithAKeptRun) {
  Click("PlayButton");
  Seconds(0.6f);
  Click("LevelMode");
  Seconds(0.3f);
  EXPECT_TRUE(WatchOf("Entry3").activeSelf());
  EXPECT_FALSE(Older("Entry3"));
  EXPECT_FALSE(WatchOf("Entry4").activeSelf());
  EXPECT_TRUE(WatchOf("Entry5").activeSelf());
  EXPECT_TRUE(Older("Entry5"));
  Click(WatchOf("Entry5"));
  Click(WatchOf("Entry3"));
  EXPECT_EQ(kept.asked, (std::vector<std::string>{"level 3"})) << "an older run is not watched";
  EXPECT_EQ(engine.activeSceneName(), scenes::kStart) << "the watch button starts no level";
  Click("3");
  Seconds(0.7f);
  EXPECT_EQ(engine.activeSceneName(), scenes::kLevel) << "the level button still does";
}

// Shown on any open tile, the watch button stays inside it and covers none of its stars, no badge
// and no part of its number (its glyphs at 0.55 of a height wide, the middle two thirds of it
// high); a locked tile keeps its padlock clear, even with a run kept from before.
TEST_F(WatchButtons, OnEveryTileNoNumberStarOrPadlockIsCovered) {
  Click("PlayButton");
  Seconds(0.6f);
  Click("LevelMode");
  Seconds(0.3f);
  const auto rect = [](eng::GameObject& o) {
    return o.GetComponent<eng::RectTransform>()->CanvasRect();
  };
  for (int level = 1; level <= keys::kLevels; ++level) {
    SCOPED_TRACE(level);
    eng::GameObject& entry = Widget("Entry" + std::to_string(level));
    eng::GameObject& watch = WatchOf(entry.name());
    eng::GameObject& button = entry.Child(0);
    if (!button.GetComponent<eng::Button>()->interactable()) {
      EXPECT_FALSE(watch.activeSelf()) << "a watch button over the padlock";
      continue;
    }
    watch.SetActive(true);
    const eng::Rect tile = rect(entry);
    const eng::Rect box = rect(watch);
    EXPECT_TRUE(box.min.x >= tile.min.x && box.min.y >= tile.min.y && box.max().x <= tile.max().x &&
                box.max().y <= tile.max().y);
    for (std::size_t i = 0; i < button.childCount(); ++i) {
      eng::GameObject& piece = button.Child(i);
      eng::Rect covered = rect(piece);
      if (const auto* number = piece.GetComponent<eng::Text>()) {
        const float width = 0.55f * number->fontSize() * static_cast<float>(number->text().size());
        const float height = number->fontSize() * 0.66f;
        covered = {covered.center() - eng::Vec2{width, height} * 0.5f, {width, height}};
      }
      EXPECT_FALSE(box.Overlaps(covered)) << piece.name();
    }
  }
}

TEST_F(WatchButtons, OnTheHighScoreRowsOfTheTabShown) {
  auto& scores = *Widget("highscoreObj").GetComponent<HighscoreManager>();
  scores.GetInt(scores.timeRushInt, "timerush");
  scores.TimeText();
  EXPECT_TRUE(WatchOf("Row0").activeSelf());
  EXPECT_FALSE(Older("Row0"));
  EXPECT_TRUE(WatchOf("Row1").activeSelf());
  EXPECT_TRUE(Older("Row1"));
  EXPECT_FALSE(WatchOf("Row2").activeSelf()) << "an empty row has nothing to watch";
  WatchOf("Row1").GetComponent<WatchButton>()->Watch();
  WatchOf("Row0").GetComponent<WatchButton>()->Watch();
  EXPECT_EQ(kept.asked, (std::vector<std::string>{"TimeMode 500"}));
  scores.SurvivalText();
  EXPECT_FALSE(WatchOf("Row0").activeSelf());
}

TEST_F(WatchButtons, TheDailyTabListsEachDayByItsDate) {
  auto& scores = *Widget("highscoreObj").GetComponent<HighscoreManager>();
  scores.DailyText();
  EXPECT_EQ(RowText("Row0"), "26 Dec 2026: 900");
  EXPECT_EQ(RowText("Row1"), "25 Dec 2026: 300");
  EXPECT_EQ(RowText("Row2"), "-");
  EXPECT_TRUE(WatchOf("Row0").activeSelf());
  EXPECT_FALSE(WatchOf("Row1").activeSelf());
  EXPECT_FALSE(WatchOf("Row2").activeSelf());
  WatchOf("Row0").GetComponent<WatchButton>()->Watch();
  EXPECT_EQ(kept.asked, (std::vector<std::string>{"day 20813"}));
  scores.GetInt(scores.timeRushInt, "timerush");
  scores.TimeText();
  EXPECT_EQ(RowText("Row0"), "500");
  EXPECT_FALSE(WatchOf("Row2").activeSelf());
}

}  // namespace
