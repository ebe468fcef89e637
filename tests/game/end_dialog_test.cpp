// The end dialogs: the way back to the menu (from the timed modes after the dialog's half-second
// exit), Retry after that exit, and the mode's high-score list on the game-over dialog of the
// timed modes.
#include <string>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/button.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "support/play_fixture.h"
#include "ui/ui_manager.h"
#include "ui/ui_story_manager.h"

namespace {

class EndDialog : public tt_test::PlayFixture {
 protected:
  static const eng::GameObject* Named(const eng::GameObject& o, const std::string& name) {
    for (std::size_t i = 0; i < o.childCount(); ++i) {
      if (o.Child(i).name() == name) return &o.Child(i);
      if (const eng::GameObject* deeper = Named(o.Child(i), name)) return deeper;
    }
    return nullptr;
  }
  eng::GameObject& GameOver() { return *engine.FindComponent<CheckHeart>()->gameOverLevelDialog; }
  // The round is lost with `score` and the dialog is up.
  void LoseWith(int score) {
    Score::score = score;
    CheckHeart::myheart = CheckHeart::kHearts;
    CheckHeart::timerDefault = 0;  // in time rush, the clock has run out
    Seconds(CheckHeart::kGameOverDelay + 0.1f);
  }
  // Entry `i` of the list: its score on its plate, after its rank on the medal.
  std::string RowScore(int i) {
    const eng::GameObject* row = Named(GameOver(), "Row" + std::to_string(i));
    EXPECT_EQ(Named(*row, "Number")->GetComponent<eng::Text>()->text(), std::to_string(i + 1));
    return Named(*row, "Score")->GetComponent<eng::Text>()->text();
  }
  void Click(const std::string& button) { ClickWhenItTakesPresses(*Named(GameOver(), button)); }
};

TEST_F(EndDialog, MenuButtonGoesBackToTheMenu) {
  for (std::string_view scene : {scenes::kLevel, scenes::kSurvival, scenes::kTimeMode}) {
    LoadPlayScene(scene);
    EXPECT_TRUE(Named(GameOver(), "RetryButton")) << scene;
    ASSERT_TRUE(Named(GameOver(), "MenuButton")) << scene;
    UIManager::isMenuSurvival = false;
    Click("MenuButton");
    const bool timed = scene != scenes::kLevel;
    if (timed) {
      Seconds(UIStoryManager::kExitSeconds - 0.1f);
      EXPECT_EQ(engine.activeSceneName(), scene) << "the dialog takes half a second to go";
      Seconds(0.2f);
    }
    EXPECT_EQ(engine.activeSceneName(), scenes::kStart) << scene;
    EXPECT_EQ(UIManager::isMenuSurvival, timed) << "the menu opens on the mode choice";
  }
}

// The list shows the mode's bests with this round's new one at the top; Retry plays the mode
// again after the exit.
TEST_F(EndDialog, TimedModesShowTheirListAndRetry) {
  prefs.SetInt(keys::HighScore(scenes::kTimeMode), 400);
  prefs.SetInt("timerush0", 400);
  prefs.SetInt(keys::HighScore(scenes::kSurvival), 900);
  prefs.SetInt("survival0", 900);
  for (std::string_view scene : {scenes::kSurvival, scenes::kTimeMode}) {
    LoadPlayScene(scene);
    LoseWith(500);
    ASSERT_TRUE(GameOver().activeSelf()) << scene;
    const bool survival = scene == scenes::kSurvival;
    EXPECT_EQ(RowScore(0), survival ? "900" : "500");
    EXPECT_EQ(RowScore(1), survival ? "-" : "400");  // an entry not yet made
    EXPECT_EQ(RowScore(9), "-");
    EXPECT_EQ(Named(GameOver(), "Best")->GetComponent<eng::Text>()->text(),
              survival ? "900" : "500");
    Click("RetryButton");
    Seconds(UIStoryManager::kExitSeconds + 0.1f);
    EXPECT_EQ(engine.activeSceneName(), scene);
    EXPECT_FALSE(CheckHeart::overgameIs) << "a new round";
  }
}

}  // namespace
