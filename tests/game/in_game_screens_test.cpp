// The in-game screens: the story dialogs of the level mode and the dialogs a level may draw,
// pausing and resuming by the button, the back key and a lost focus, and the buttons of the
// pause and end dialogs.
#include <cstdint>
#include <functional>
#include <string>

#include "core/play_state.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/button.h"
#include "platform/canvas_look.h"
#include "play/check_heart.h"
#include "play/monster_kinds.h"
#include "services/rate_manager.h"
#include "support/play_fixture.h"
#include "ui/app_focus.h"
#include "ui/dialog_call.h"
#include "ui/missions_board.h"
#include "ui/ui_manager.h"
#include "ui/ui_story_manager.h"
#include "waves/level_manager.h"
#include "waves/spawm_tranform_auto.h"

namespace {

using eng::GameObject;

class InGameScreens : public tt_test::PlayFixture {
 protected:
  UIStoryManager& story() { return *UIStoryManager::_instance; }
  std::string_view playState() { return play_state::Of(engine.FindWithTag(tags::kBGCanvas)); }
  CheckHeart& round() { return *engine.FindComponent<CheckHeart>(); }
  void PlayLevel(int n) {
    prefs.SetInt(keys::kCurrentLevel, n);
    UIManager::level = n;
    LoadPlayScene(scenes::kLevel);
  }
  // Which story dialog is showing, or -1.
  int OpenStory() {
    for (std::size_t i = 0; i < story().Dialog.size(); ++i)
      if (story().Dialog[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  int Monsters() {
    int n = 0;
    for (std::string_view tag : FieldKindTags()) n += CountTagged(tag);
    return n;
  }
  // The level's last wave is out and the field is empty: the level clears unless held back.
  void EndLastWave() {
    for (std::string_view tag : FieldKindTags())
      for (GameObject* o : engine.FindAllWithTag(tag)) engine.RemoveNow(*o);
    if (GameObject* holder = story().reSpawm.get()) {
      auto& waves = *holder->GetComponent<SpawmTranformAuto>();
      waves.finalWaved = true;
      if (waves.levelManager) waves.countWave = waves.levelManager->timesWaveInt;
    }
    Frames(1);
  }
  void Click(const GameObject& button) { ClickWhenItTakesPresses(button); }
  static const GameObject* Named(const GameObject& o, const std::string& name) {
    for (std::size_t i = 0; i < o.childCount(); ++i) {
      if (o.Child(i).name() == name) return &o.Child(i);
      if (const GameObject* deeper = Named(o.Child(i), name)) return deeper;
    }
    return nullptr;
  }
  void ExpectPlaying() {
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    EXPECT_EQ(playState(), play_state::kPlaying);
    EXPECT_FALSE(engine.audio().paused());
    EXPECT_FALSE(story().paused());
  }
};

TEST_F(InGameScreens, StoryDialogsOpenOnTheirLevelsAndHoldTheMonsters) {
  struct Case {
    int level, dialog;
  } cases[] = {{1, 0}, {3, 1}, {6, 2}, {9, 3}, {12, 4}, {15, 5}, {18, 6}, {21, -1}, {4, -1}};
  for (const Case& c : cases) {
    PlayLevel(c.level);
    EXPECT_EQ(OpenStory(), c.dialog) << c.level;
    EXPECT_EQ(UIStoryManager::isDialog, c.dialog >= 0) << c.level;
    if (c.dialog < 0) continue;
    EXPECT_EQ(story().chiso, c.dialog);
    Seconds(5);
    EXPECT_EQ(Monsters(), 0) << "no monster comes under a story dialog, level " << c.level;
    EndLastWave();
    EXPECT_FALSE(round().levelClearDialog->activeSelf()) << c.level;
    CloseHoldingDialog();
    EXPECT_FALSE(UIStoryManager::isDialog);
    Seconds(3);
    EXPECT_GT(Monsters(), 0) << "the monsters come once it is closed, level " << c.level;
  }
}

// Leaving a level by the menu before its story dialog is closed keeps no later level from
// clearing.
TEST_F(InGameScreens, StoryDialogLeftOpenHoldsNoLaterLevel) {
  PlayLevel(3);
  ASSERT_TRUE(UIStoryManager::isDialog);
  story().Restart();
  Frames(1);
  EXPECT_EQ(OpenStory(), 1) << "level 3 again, with its dialog";
  story().MenuLevel();
  Frames(1);
  EXPECT_EQ(engine.activeSceneName(), scenes::kStart);
  PlayLevel(4);
  EXPECT_FALSE(UIStoryManager::isDialog);
  EndLastWave();
  EXPECT_TRUE(round().levelClearDialog->activeSelf());
}

// Levels 2 and 7 and the draws from level 8 on: the missions dialog when the lucky reward or
// the rate prompt is not in the scene; a dialog that is not there holds nothing.
TEST_F(InGameScreens, DrawnDialogsOpenByLevelAndDraw) {
  PlayLevel(2);
  const GameObject& missions = *story().missionsDialog;
  EXPECT_TRUE(missions.activeSelf());
  EXPECT_FALSE(UIStoryManager::isDialog);
  EXPECT_FALSE(story().reSpawm->activeSelf());
  EXPECT_NE(Named(missions, "Goal")->GetComponent<eng::Text>()->text(), "");
  CloseHoldingDialog();
  EXPECT_TRUE(story().reSpawm->activeSelf());
  Seconds(0.5f);
  EXPECT_FALSE(missions.activeSelf());

  // What opens: the missions, the rate prompt, the lucky reward, or nothing.
  struct Case {
    int level, draw, rated;
    bool missions, rate, lucky;
  } cases[] = {{7, -1, 0, false, true, false},  {7, -1, 1, true, false, false},
               {5, 0, 0, false, false, true},   {8, 0, 0, false, false, true},
               {10, 2, 0, false, false, false}, {11, 2, 0, true, false, false},
               {13, 1, 1, true, false, false},  {13, 1, 0, false, true, false}};
  for (const Case& c : cases) {
    prefs.SetInt(keys::kRated, c.rated);
    if (c.draw >= 0) engine.random().ScriptInts({c.draw});
    PlayLevel(c.level);
    const GameObject& rate = *RateManager::_instance->ratePanel;
    const GameObject& lucky = DialogCall::instanceDialogCall->gameObject().Child(0);
    EXPECT_EQ(story().missionsDialog->activeSelf(), c.missions) << c.level << " " << c.draw;
    EXPECT_EQ(rate.activeSelf(), c.rate) << c.level << " " << c.draw;
    EXPECT_EQ(lucky.activeSelf(), c.lucky) << c.level << " " << c.draw;
    EXPECT_EQ(story().reSpawm->activeSelf(), !c.missions && !c.rate && !c.lucky)
        << c.level << " " << c.draw;
  }
}

// The lucky gift comes on an arrival at a level (from the menu or by Next), never after Restart
// or Retry, and once a day there. Its draw is made all the same; a gift withheld goes on as if
// answered, so level 11 opens its missions instead.
TEST_F(InGameScreens, LuckyGiftOnlyOnArrivalAndOnceADay) {
  constexpr std::int64_t kDay = 24LL * 3600 * 1000;
  constexpr int kToday = 20000;
  const std::string key = keys::LuckyDay(11);
  struct Step {
    const char* what;
    std::int64_t day;
    std::function<void()> arrive;
    bool gift;
  };
  const Step steps[] = {
      {"from the menu", kToday, [&] { PlayLevel(11); }, true},
      {"Restart from the pause dialog", kToday,
       [&] {
         story().Pause(story().pauseButton.get());
         Click(*Named(*story().pauseDialog, "RestartButton"));
         Frames(1);
       },
       false},
      {"Retry after a loss", kToday,
       [&] {
         CheckHeart::myheart = CheckHeart::kHearts;
         Seconds(CheckHeart::kGameOverDelay + 0.1f);
         Click(*Named(*round().gameOverLevelDialog, "RetryButton"));
         Frames(1);
       },
       false},
      {"by Next, the same day", kToday,
       [&] {
         UIManager::level = 10;
         story().NextLevel();
         Frames(1);
       },
       false},
      {"from the menu, the next day", kToday + 1, [&] { PlayLevel(11); }, true},
      {"from the menu, the clock set back a day", kToday, [&] { PlayLevel(11); }, false},
  };
  int saved = -1;
  for (const Step& step : steps) {
    device.now.unixMillis = step.day * kDay + 1234;
    engine.random().ScriptInts({0});
    step.arrive();
    ASSERT_EQ(engine.activeSceneName(), scenes::kLevel) << step.what;
    ASSERT_EQ(UIManager::level, 11) << step.what;
    const bool gift = DialogCall::instanceDialogCall->gameObject().Child(0).activeSelf();
    EXPECT_EQ(gift, step.gift) << step.what;
    EXPECT_EQ(story().missionsDialog->activeSelf(), !step.gift) << step.what;
    saved = step.gift ? static_cast<int>(step.day) : saved;
    EXPECT_EQ(prefs.GetInt(key, -1), saved) << step.what << ": the day of the last gift";
    CloseHoldingDialog();
  }
}

// "Remind later" keeps the rate prompt away from the draws for a day: the missions come instead.
TEST_F(InGameScreens, RemindLaterHoldsTheDrawnRatePromptBackForADay) {
  constexpr std::int64_t kDay = 24LL * 3600 * 1000;
  device.now.unixMillis = 10 * kDay;
  PlayLevel(7);
  ASSERT_TRUE(RateManager::_instance->Showing());
  CloseHoldingDialog();  // the main button with no star: remind later
  EXPECT_TRUE(story().reSpawm->activeSelf());
  device.now.unixMillis += kDay - 1;
  PlayLevel(7);
  EXPECT_FALSE(RateManager::_instance->Showing());
  EXPECT_TRUE(story().missionsDialog->activeSelf());
  device.now.unixMillis += 1;
  PlayLevel(7);
  EXPECT_TRUE(RateManager::_instance->Showing());
  EXPECT_FALSE(story().reSpawm->activeSelf());
}

// The missions board: the goals nearest to done first, each with its badge icon, its count and
// its bar; once every goal is reached, one row says so and the others are hidden.
TEST_F(InGameScreens, MissionsShowTheNearestGoalsWithTheirBadgesAndBars) {
  prefs.SetInt(keys::ObjectKey(0), 9);   // zombies: 9 of 10
  prefs.SetInt(keys::ObjectKey(1), 50);  // dogs: the second tier reached, 50 of 250
  PlayLevel(2);
  const auto& board = *story().missionsDialog->GetComponent<MissionsBoard>();
  ASSERT_EQ(board.rows.size(), 3u);
  struct Row {
    std::string goal, count, icon;
    float bar;
  } rows[] = {{"Smash 10 zombies", "9 / 10", "zombie1/walk", 0.9f},
              {"Smash 250 dogs", "50 / 250", "menu/icon_dog", 0.2f},
              {"Bring down a huge boss", "0 / 1", "huge/Run", 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    const MissionsBoard::Row& shown = board.rows[i];
    EXPECT_TRUE(shown.row->activeSelf()) << i;
    EXPECT_EQ(shown.goal->text(), rows[i].goal);
    EXPECT_EQ(shown.count->text(), rows[i].count);
    EXPECT_EQ(shown.icon->sprite(), rows[i].icon);
    EXPECT_FLOAT_EQ(shown.bar->value(), rows[i].bar) << i;
  }
  for (int k = 0; k < keys::kAchievementCounters; ++k) prefs.SetInt(keys::ObjectKey(k), 1000000);
  PlayLevel(2);
  const auto& done = *story().missionsDialog->GetComponent<MissionsBoard>();
  EXPECT_EQ(done.rows[0].goal->text(), "Every mission done!");
  EXPECT_FLOAT_EQ(done.rows[0].bar->value(), 1);
  EXPECT_FALSE(done.rows[1].row->activeSelf());
  EXPECT_FALSE(done.rows[2].row->activeSelf());
}

TEST_F(InGameScreens, PauseAndResumeByTheButtons) {
  PlayLevel(4);
  GameObject& pause_button = *story().pauseButton;
  Click(pause_button);
  EXPECT_FALSE(pause_button.activeSelf());
  EXPECT_TRUE(story().pauseDialog->activeSelf());
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 0);
  EXPECT_EQ(playState(), play_state::kPaused);
  EXPECT_TRUE(engine.audio().paused());
  Seconds(1);
  EXPECT_FALSE(story().pauseDialog->GetComponent<eng::Animator>()->enabled())
      << "the dialog opened while time stood still";
  story().Pause(&pause_button);  // twice
  Click(*Named(*story().pauseDialog, "ResumeButton"));
  ExpectPlaying();
  EXPECT_TRUE(pause_button.activeSelf()) << "the resume button brings the pause button back";
  EXPECT_TRUE(story().reSpawm->activeSelf());
  Seconds(0.5f);
  EXPECT_FALSE(story().pauseDialog->activeSelf());
}

// A delayed action waits exactly its play time, however long the pause: the game-over dialog
// comes half a second of play after the round is lost.
TEST_F(InGameScreens, PauseHoldsDelayedActionsToTheirPlayTime) {
  PlayLevel(4);
  CheckHeart::myheart = CheckHeart::kHearts;
  Seconds(0.25f);
  story().Pause(story().pauseButton.get());
  Seconds(3);
  EXPECT_FALSE(round().gameOverLevelDialog->activeSelf());
  story().Resume();
  Seconds(0.15f);
  EXPECT_FALSE(round().gameOverLevelDialog->activeSelf());
  EXPECT_FALSE(story().reSpawm->activeSelf()) << "the lost round's spawner stays off";
  Seconds(0.2f);
  EXPECT_TRUE(round().gameOverLevelDialog->activeSelf());
}

TEST_F(InGameScreens, BackKeyAndLostFocusPauseAndTheKeyResumes) {
  for (std::string_view scene : {scenes::kLevel, scenes::kSurvival, scenes::kTimeMode}) {
    LoadPlayScene(scene);
    engine.input().PressBack();
    Frames(1);
    EXPECT_TRUE(story().paused()) << scene;
    engine.input().PressBack();
    Frames(1);
    ExpectPlaying();
    EXPECT_TRUE(story().pauseButton->activeSelf());

    AppFocus::Lost(engine);
    EXPECT_TRUE(story().paused()) << scene;
    AppFocus::Back(engine);
    Frames(10);
    EXPECT_TRUE(story().paused()) << "resumed by hand only";
    EXPECT_TRUE(engine.audio().paused());
    story().Resume();
    ExpectPlaying();
  }
  CheckHeart::myheart = CheckHeart::kHearts;  // the round is over: nothing to pause
  Seconds(1);
  engine.input().PressBack();
  Frames(1);
  AppFocus::Lost(engine);
  EXPECT_FALSE(story().paused());
  EXPECT_EQ(playState(), play_state::kPaused) << "the game-over dialog's state stays";
  AppFocus::Back(engine);
  EXPECT_FALSE(engine.audio().paused());
}

// Resuming under a story dialog (paused by the back key) lets no monster come.
TEST_F(InGameScreens, ResumeUnderAStoryDialogKeepsTheMonstersBack) {
  PlayLevel(3);
  engine.input().PressBack();
  Frames(1);
  story().Resume();
  Seconds(3);
  EXPECT_EQ(Monsters(), 0);
  EXPECT_TRUE(UIStoryManager::isDialog);
}

TEST_F(InGameScreens, RestartFromPauseRunsAtFullSpeed) {
  PlayLevel(4);
  story().Pause(story().pauseButton.get());
  Click(*Named(*story().pauseDialog, "RestartButton"));
  Frames(1);
  EXPECT_EQ(engine.activeSceneName(), scenes::kLevel);
  ExpectPlaying();
  EXPECT_FALSE(story().pauseDialog->activeSelf());
}

TEST_F(InGameScreens, MenuFromPauseOpensTheRightScreen) {
  struct Case {
    std::string_view scene;
    bool level;
  } cases[] = {{scenes::kLevel, true}, {scenes::kSurvival, false}, {scenes::kTimeMode, false}};
  for (const Case& c : cases) {
    LoadPlayScene(c.scene);
    UIManager::isMenuLevel = UIManager::isMenuSurvival = false;
    story().Pause(story().pauseButton.get());
    Click(*Named(*story().pauseDialog, "MenuButton"));
    EXPECT_EQ(UIManager::isMenuLevel, c.level) << c.scene;
    EXPECT_EQ(UIManager::isMenuSurvival, !c.level) << c.scene;
    Frames(1);
    EXPECT_EQ(engine.activeSceneName(), scenes::kStart);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
  }
}

TEST_F(InGameScreens, NextLevelStartsTheFollowingLevel) {
  PlayLevel(7);
  CloseHoldingDialog();
  EndLastWave();
  ASSERT_TRUE(round().levelClearDialog->activeSelf());
  Click(*Named(*round().levelClearDialog, "NextButton"));
  Frames(1);
  EXPECT_EQ(UIManager::level, 8);
  EXPECT_EQ(engine.activeSceneName(), scenes::kLevel);
}

// A tap that lands on the level-clear dialog while it comes in (meant for the last monster)
// does nothing; once it has opened, its buttons work.
TEST_F(InGameScreens, EndDialogTakesNoTapWhileItOpens) {
  for (int frames : {0, 5, 15}) {
    PlayLevel(4);
    EndLastWave();
    ASSERT_TRUE(round().levelClearDialog->activeSelf());
    Frames(frames);
    const GameObject& next = *Named(*round().levelClearDialog, "NextButton");
    const eng::Vec2 at = eng::ShownRect(*next.GetComponent<eng::RectTransform>()).center();
    engine.input().FingerDown(0, at);
    Frames(1);
    engine.input().FingerUp(0, at);
    Frames(2);
    EXPECT_EQ(UIManager::level, 4) << frames;
    Click(next);
    Frames(1);
    EXPECT_EQ(UIManager::level, 5) << frames;
  }
}

// The pause dialog's switches show the saved settings and save what they switch.
TEST_F(InGameScreens, PauseSwitchesFollowTheSettings) {
  prefs.SetInt(keys::kVibrateInt, keys::kOff);
  PlayLevel(4);
  EXPECT_TRUE(story().VibrateChild->activeSelf());
  EXPECT_FALSE(story().BgSoundChild->activeSelf());
  story().Pause(story().pauseButton.get());
  const int clicks = static_cast<int>(audio.played.size());
  Click(*Named(*story().pauseDialog, "BGMusic"));
  EXPECT_EQ(prefs.GetInt(keys::kBGsoundInt, -1), keys::kOff);
  EXPECT_TRUE(story().BgSoundChild->activeSelf());
  EXPECT_FALSE(story().bgAudiSource->enabled()) << "the music stops";
  Click(*story().VibrateChild);
  EXPECT_EQ(prefs.GetInt(keys::kVibrateInt, -1), keys::kOn);
  EXPECT_FALSE(story().VibrateChild->activeSelf());
  EXPECT_EQ(static_cast<int>(audio.played.size()), clicks) << "the switches do not click";
}

// Each switch of the pause dialog, off and on again, changes its own setting only.
TEST_F(InGameScreens, EachPauseSwitchOffAndOnAgainChangesItsOwnSettingOnly) {
  struct Case {
    std::string_view button, key;
    eng::ObjectRef UIStoryManager::*marker;
    eng::Ref<eng::AudioSource> UIStoryManager::*source;  // none for vibration
  } cases[] = {
      {"BGMusic", keys::kBGsoundInt, &UIStoryManager::BgSoundChild, &UIStoryManager::bgAudiSource},
      {"Sound", keys::kBtbSoundInt, &UIStoryManager::BtbSoundChild, &UIStoryManager::btbAudiSource},
      {"Vibrate", keys::kVibrateInt, &UIStoryManager::VibrateChild, nullptr},
  };
  const std::string_view all[] = {keys::kBGsoundInt, keys::kBtbSoundInt, keys::kVibrateInt};
  PlayLevel(4);
  story().Pause(story().pauseButton.get());
  for (const Case& c : cases) {
    for (const bool on : {false, true}) {
      if (on) {
        Click(*(story().*c.marker));
      } else {
        Click(*Named(*story().pauseDialog, std::string(c.button)));
      }
      const int value = on ? keys::kOn : keys::kOff;
      EXPECT_EQ((story().*c.marker)->activeSelf(), !on) << c.button;
      if (c.source) {
        EXPECT_EQ((story().*c.source)->enabled(), on) << c.button;
      }
      for (std::string_view key : all)
        EXPECT_EQ(prefs.GetInt(key, key == c.key ? -1 : keys::kOn),
                  key == c.key ? value : keys::kOn)
            << c.button << " " << key;
    }
  }
}

// The field shows the saved background; on the very first play the chooser draws and saves it.
TEST_F(InGameScreens, FieldShowsTheSavedBackground) {
  auto picture = [&] {
    return engine.FindWithTag(tags::kBGCanvas)->GetComponent<eng::Image>()->sprite();
  };
  prefs.SetInt(keys::kIndexBG, 2);
  PlayLevel(4);
  EXPECT_EQ(picture(), "BG/BG2");
  EXPECT_EQ(story().index, 2);
  prefs.SetInt(keys::kIndexBG, 0);
  engine.random().ScriptInts({3});
  LoadPlayScene(scenes::kSurvival);
  EXPECT_EQ(picture(), "BG/BG3");
  EXPECT_EQ(prefs.GetInt(keys::kIndexBG, 0), 3);
}

}  // namespace
