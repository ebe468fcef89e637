// The round controller through whole frames: hearts lost at the bottom line, the round lost,
// the time-rush clock, and level clear with its stars, bonus and unlocking.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/render_list.h"
#include "play/check_heart.h"
#include "play/monster_kinds.h"
#include "play/score.h"
#include "progress/active_level_btb.h"
#include "scenes/field_layout.h"
#include "services/iap_zombie.h"
#include "support/play_fixture.h"
#include "ui/clear_summary.h"
#include "ui/switch_block.h"
#include "ui/ui_manager.h"
#include "ui/ui_story_manager.h"
#include "waves/level_manager.h"
#include "waves/spawm_tranform_auto.h"

namespace {

using eng::GameObject;

class Round : public tt_test::PlayFixture {
 protected:
  CheckHeart& round() { return *engine.FindComponent<CheckHeart>(); }
  GameObject& gameOver() { return *round().gameOverLevelDialog; }
  GameObject& levelClear() { return *round().levelClearDialog; }
  std::string_view playState() { return play_state::Of(engine.FindWithTag(tags::kBGCanvas)); }
  int Played(std::string_view clip) const {
    return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), clip));
  }
  std::string Clock() { return round().timerTXT->text(); }

  // A stand-in of `tag` walks into the bottom line and is taken away; the round controller
  // has seen the result by the end.
  void ReachLine(std::string_view tag) {
    GameObject& monster = SpawnKind(tag, {0, field::kHeartAreaY, 0});
    Frames(1);
    engine.RemoveNow(monster);
    Frames(1);
  }
  // No monster comes any more: the spawner stops and its first wave is taken away.
  void EmptyField() {
    round().spawmm->SetActive(false);
    for (std::string_view tag : FieldKindTags())
      for (GameObject* o : engine.FindAllWithTag(tag)) engine.RemoveNow(*o);
  }
  // Runs frames until the clock shows `seconds` (at most `limit` seconds of play).
  void RunClockTo(int seconds, float limit = 100) {
    for (int i = 0; CheckHeart::timerDefault != seconds && i < limit / kFrame; ++i) Frames(1);
  }

  // Plays level `n` as the newest or an older level, with the brain balance stored.
  void PlayLevel(int n, int newest, int brains) {
    prefs.SetInt(keys::kCurrentLevel, newest);
    prefs.SetInt(keys::kCountBrainHit, brains);
    UIManager::level = n;
    LoadPlayScene(scenes::kLevel);
    CloseHoldingDialog();
  }
  // The level's last wave has been released and is cleared off the field, `lost` hearts gone;
  // a stand-in of `left` stays behind when one is named.
  void FinishLastWave(int lost, std::string_view left = "") {
    for (int i = 0; i < lost; ++i) ReachLine(tags::kZombie);
    for (std::string_view tag : FieldKindTags())
      for (GameObject* o : engine.FindAllWithTag(tag)) engine.RemoveNow(*o);
    if (!left.empty()) SpawnKind(left, {0, 2, 0});
    SpawmTranformAuto& waves =
        *engine.FindWithTag(tags::kReSpawm)->GetComponent<SpawmTranformAuto>();
    waves.countWave = waves.levelManager->timesWaveInt;
    waves.finalWaved = true;
    Frames(1);
  }
  static GameObject* Named(const GameObject& dialog, std::string_view name) {
    for (std::size_t i = 0; i < dialog.childCount(); ++i) {
      if (dialog.Child(i).name() == name) return &dialog.Child(i);
      if (GameObject* deeper = Named(dialog.Child(i), name)) return deeper;
    }
    return nullptr;
  }
  // The picture a star of the level-clear dialog shows now.
  std::string StarSprite(int i) {
    const eng::ObjectRef* stars[] = {&round().start11, &round().start22, &round().start33};
    const auto* block = (*stars[i])->GetComponent<SwitchBlock>();
    const GameObject& shown = block->stateOn->activeSelf() ? *block->stateOn : *block->stateOff;
    return shown.GetComponent<eng::Image>()->sprite();
  }
};

TEST_F(Round, EveryListedKindCostsAHeartExceptInTimeRush) {
  const std::string_view costs[] = {tags::kZombie,
                                    tags::kDog,
                                    tags::kGhosts,
                                    tags::kCapYellow,
                                    tags::kCapYellowBurrowed,
                                    tags::kMotherChild,
                                    tags::kChildZombie,
                                    tags::kHuge,
                                    tags::kUntagged};
  for (std::string_view scene : {scenes::kLevel, scenes::kSurvival, scenes::kTimeMode}) {
    for (std::string_view tag : costs) {
      LoadPlayScene(scene);
      CheckHeart::comboInt = 4;
      const int vibrations = device.vibrations;
      ReachLine(tag);
      const bool costs_here = scene != scenes::kTimeMode;
      EXPECT_EQ(CheckHeart::myheart, costs_here ? 1 : 0) << scene << " " << tag;
      EXPECT_EQ(CheckHeart::comboInt, costs_here ? 0 : 4);
      EXPECT_EQ(device.vibrations - vibrations, costs_here ? 1 : 0);
    }
  }
}

TEST_F(Round, ChildAndPickupsAtTheLineCostNothing) {
  LoadPlayScene(scenes::kSurvival);
  for (std::string_view tag : {tags::kChild, tags::kTime, tags::kBrain, tags::kMeat, tags::kWall})
    ReachLine(tag);
  EXPECT_EQ(CheckHeart::myheart, 0);
  EXPECT_EQ(device.vibrations, 0);
}

TEST_F(Round, HeartsGoOneByOneAndNeverPastThree) {
  LoadPlayScene(scenes::kSurvival);
  for (int lost = 1; lost <= 3; ++lost) {
    ReachLine(tags::kZombie);
    Seconds(0.5f);
    EXPECT_EQ(CheckHeart::myheart, lost);
    for (int i = 0; i < 3; ++i) {
      const auto& heart =
          *round().heart[static_cast<std::size_t>(i)]->GetComponent<eng::Animator>();
      EXPECT_EQ(heart.sprite().empty(), i >= lost) << "heart " << i << " after " << lost;
    }
  }
  EXPECT_EQ(Played("heart_lost"), 3);
  const int vibrations = device.vibrations;
  ReachLine(tags::kZombie);
  EXPECT_EQ(CheckHeart::myheart, 3);
  EXPECT_EQ(device.vibrations, vibrations);
}

TEST_F(Round, ThirdHeartInSurvivalEndsTheRoundAndShowsGameOverHalfASecondLater) {
  prefs.SetInt(keys::kCoinScore, 1000);
  LoadPlayScene(scenes::kSurvival);
  eng::AudioSource& music = *round().audioCanvas;
  EXPECT_TRUE(music.isPlaying());
  ReachLine(tags::kZombie);
  ReachLine(tags::kDog);
  Score::score = 240;
  ReachLine(tags::kHuge);
  EXPECT_TRUE(CheckHeart::overgameIs);
  EXPECT_FALSE(engine.FindWithTag(tags::kSurvival));
  EXPECT_EQ(prefs.GetInt(keys::kCoinScore, 0), 1240);
  EXPECT_EQ(Played("game_over"), 1);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(device.vibrations, 4);  // three hearts and the loss
  EXPECT_FALSE(gameOver().activeSelf());
  EXPECT_EQ(playState(), play_state::kPlaying);
  Seconds(0.5f);
  EXPECT_TRUE(gameOver().activeSelf());
  EXPECT_EQ(playState(), play_state::kPaused);
  Seconds(2);
  EXPECT_EQ(Played("game_over"), 1) << "the loss is handled once";
}

TEST_F(Round, MusicOffSilencesTheLossAndVibrationOffKeepsTheDeviceStill) {
  prefs.SetInt(keys::kBGsoundInt, keys::kOff);
  prefs.SetInt(keys::kVibrateInt, keys::kOff);
  audio.played.clear();
  LoadPlayScene(scenes::kSurvival);
  for (int i = 0; i < 3; ++i) ReachLine(tags::kZombie);
  Seconds(1);
  EXPECT_TRUE(gameOver().activeSelf());
  EXPECT_EQ(Played("game_over") + Played("music"), 0);
  EXPECT_FALSE(round().audiSource->enabled());
  EXPECT_EQ(device.vibrations, 0);
}

TEST_F(Round, TouchedChildLosesALevelWithHeartsLeft) {
  prefs.SetInt(keys::kCoinScore, 50);
  LoadPlayScene(scenes::kLevel);
  ReachLine(tags::kZombie);
  SpawnKind(tags::kChild, {0, 1, 0});
  Frames(1);
  Score::score = 30;
  Tap({0, 1});
  EXPECT_TRUE(CheckHeart::overgameIs);
  EXPECT_FALSE(engine.FindWithTag(tags::kReSpawm));
  Seconds(0.5f);
  EXPECT_TRUE(gameOver().activeSelf());
  EXPECT_FALSE(levelClear().activeSelf());
  EXPECT_EQ(playState(), play_state::kPaused);
  EXPECT_EQ(prefs.GetInt(keys::kCoinScore, 0), 50) << "level rounds add nothing to the coin sum";
}

TEST_F(Round, TimeRushClockCountsDownAndFlashesThroughItsLastTenSeconds) {
  LoadPlayScene(scenes::kTimeMode);
  EXPECT_EQ(Clock(), "1:30");
  Seconds(1);
  EXPECT_EQ(Clock(), "1:29");
  RunClockTo(11);
  EXPECT_EQ(Clock(), "0:11");
  eng::GameObject& clock = round().timerTXT->gameObject();
  EXPECT_EQ(clock.localScale().x, 1);
  Seconds(1);
  EXPECT_EQ(Clock(), "0:10");
  EXPECT_EQ(round().timerTXT->color(), (eng::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(clock.localScale().x, 1.4f);
  Seconds(0.1f);
  EXPECT_EQ(clock.localScale().x, 1);
  // Each of the last ten seconds lasts 1.13 s: nine more to "0:01", the loss 0.13 s after "0:00".
  Seconds(0.03f + 9 * 1.13f - 0.05f);
  EXPECT_EQ(Clock(), "0:01");
  Seconds(0.1f);
  EXPECT_EQ(Clock(), "0:01");
  RunClockTo(0, 2);
  EXPECT_EQ(Clock(), "0:00");
  EXPECT_FALSE(CheckHeart::overgameIs);
  Seconds(0.2f);
  EXPECT_TRUE(CheckHeart::overgameIs);
  EXPECT_FALSE(engine.FindWithTag(tags::kTimeMode));
  Seconds(0.5f);
  EXPECT_TRUE(gameOver().activeSelf());
}

// A time pickup caught in the 0.13 s after the clock shows 0 lifts it, and the round goes on.
TEST_F(Round, TimePickupInTheLastMomentsKeepsTheRoundGoing) {
  for (bool caught : {false, true}) {
    prefs = {};
    LoadPlayScene(scenes::kTimeMode);
    EmptyField();
    CheckHeart::timerDefault = 2;
    SpawnKind(tags::kTime, {0, 1, 0});
    RunClockTo(0);
    ASSERT_EQ(CheckHeart::timerDefault, 0);
    if (caught) Tap({0, 1});
    Seconds(2);
    EXPECT_EQ(CheckHeart::overgameIs, !caught) << caught;
    EXPECT_EQ(gameOver().activeSelf(), !caught);
    EXPECT_EQ(engine.FindWithTag(tags::kMultiTouch) != nullptr, caught) << "touches go on";
    EXPECT_EQ(prefs.HasKey(keys::HighScore(scenes::kTimeMode)), !caught);
    EXPECT_EQ(CheckHeart::timerDefault > 0, caught);
  }
}

// A touched child loses the round; the clock running out afterwards does not lose it again.
TEST_F(Round, TimeRushLostByTheChildEndsOnceWhenTheClockRunsOut) {
  prefs.SetInt(keys::kCoinScore, 1000);
  LoadPlayScene(scenes::kTimeMode);
  CheckHeart::timerDefault = 2;
  SpawnKind(tags::kChild, {0, 1, 0});
  Frames(1);
  Score::score = 100;
  Tap({0, 1});
  const int vibrations = device.vibrations;
  RunClockTo(0);
  Seconds(2);
  EXPECT_EQ(prefs.GetInt(keys::kCoinScore, 0), 1100);
  EXPECT_EQ(Played("game_over"), 1);
  EXPECT_EQ(device.vibrations, vibrations);
  EXPECT_TRUE(gameOver().activeSelf());
}

// A scene control can grant the clear's video bonus by name: 2 x stars - 2 brains.
TEST_F(Round, CheckBonusVideoIsANamedAction) {
  PlayLevel(3, 3, 10);
  FinishLastWave(0);
  ASSERT_TRUE(levelClear().activeSelf());
  const int brains = IAPZombie::countBrainHit;
  EXPECT_TRUE(round().CallAction("CheckBonusVideo"));
  EXPECT_EQ(IAPZombie::countBrainHit, brains + 4);
  EXPECT_EQ(prefs.GetInt(keys::kCountBrainHit, 0), brains + 4);
}

// Seconds left by a time-rush round that was left early never end a round of another mode.
TEST_F(Round, OtherModesStartWithTheClockAtZero) {
  for (std::string_view scene : {scenes::kLevel, scenes::kSurvival}) {
    LoadPlayScene(scenes::kTimeMode);
    Seconds(1);
    CheckHeart::timerDefault = 2;
    LoadPlayScene(scene);
    EXPECT_EQ(CheckHeart::timerDefault, 0) << scene;
    EmptyField();
    Seconds(4);
    EXPECT_FALSE(CheckHeart::overgameIs) << scene;
    EXPECT_FALSE(gameOver().activeSelf());
    EXPECT_EQ(playState(), play_state::kPlaying);
  }
  LoadPlayScene(scenes::kTimeMode);
  EXPECT_EQ(CheckHeart::timerDefault, CheckHeart::kTimeRushSeconds);
}

// Stars are 3 minus hearts lost; the newest level keeps them and two or three earn a bonus.
TEST_F(Round, LevelClearStarsAndBonus) {
  struct Case {
    int lost, stars, bonus;
  } cases[] = {{0, 3, 2}, {1, 2, 1}, {2, 1, 0}};
  for (const Case& c : cases) {
    audio.played.clear();
    PlayLevel(7, 7, 10);
    Score::score = 77;
    FinishLastWave(c.lost);
    ASSERT_TRUE(levelClear().activeSelf()) << c.lost;
    EXPECT_EQ(playState(), play_state::kCleared);
    EXPECT_TRUE(CheckHeart::overgameIs);
    EXPECT_EQ(round().startEnd, c.stars);
    EXPECT_EQ(round().scoreDead->text(), "77");
    EXPECT_EQ(prefs.GetInt(keys::Level(7), -1), c.stars);
    EXPECT_EQ(IAPZombie::countBrainHit, 10 + c.bonus);
    EXPECT_EQ(prefs.GetInt(keys::kCountBrainHit, 0), 10 + c.bonus);
    EXPECT_EQ(prefs.GetInt(keys::kCurrentLevel, 0), 8);
    EXPECT_FALSE(engine.FindWithTag(tags::kReSpawm)) << "the clear happens once";
    Seconds(3);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(StarSprite(i), i < c.stars ? "ui/star" : "ui/star_empty") << c.lost << " " << i;
    EXPECT_EQ(Played("star"), c.stars);
    EXPECT_EQ(Played("level_clear"), 1);
    EXPECT_FALSE(gameOver().activeSelf());
  }
}

// The stars' sparks are small pictures around the stars, not a wash over the screen: each is
// drawn a few dozen canvas pixels across, and each star's burst starts at that star, left to
// right, a star's width or more apart.
TEST_F(Round, LevelClearSparksAreSmallAndStartAtTheirStars) {
  PlayLevel(7, 7, 10);
  FinishLastWave(0);
  ASSERT_TRUE(levelClear().activeSelf());
  const eng::ObjectRef* stars[] = {&round().start11, &round().start22, &round().start33};
  std::vector<float> starts(3, NAN);
  int sparks = 0;
  for (int frame = 0; frame < 3 / kFrame; ++frame) {
    Frames(1);
    for (const eng::DrawItem& d : engine.renderList().items()) {
      if (d.sprite.str() != "items/spark") continue;
      ++sparks;
      EXPECT_GT(d.size.x, 10);
      ASSERT_LT(d.size.x, 60) << "frame " << frame;
    }
    for (std::size_t i = 0; i < 3; ++i) {
      const auto& burst = (*stars[i])->GetComponent<SwitchBlock>()->particle->particles();
      if (burst.empty() || !std::isnan(starts[i])) continue;
      float sum = 0;
      for (const auto& p : burst) sum += p.position.x;
      starts[i] = sum / static_cast<float>(burst.size());
    }
  }
  EXPECT_GT(sparks, 0) << "the lit stars burst";
  EXPECT_GT(starts[1] - starts[0], 1) << "world units";
  EXPECT_GT(starts[2] - starts[1], 1);
}

// An older level keeps only a better result, and only that earns a bonus; "CurrentLevel" stays.
TEST_F(Round, ReplayingAnOlderLevel) {
  struct Case {
    int stored, lost, kept, brains;
  } cases[] = {{3, 1, 3, 10}, {2, 1, 2, 10}, {1, 0, 3, 12}, {0, 2, 1, 10}};
  for (const Case& c : cases) {
    prefs.SetInt(keys::Level(4), c.stored);
    PlayLevel(4, 9, 10);
    FinishLastWave(c.lost);
    ASSERT_TRUE(levelClear().activeSelf());
    EXPECT_EQ(prefs.GetInt(keys::Level(4), -1), c.kept) << c.stored << " " << c.lost;
    EXPECT_EQ(prefs.GetInt(keys::kCountBrainHit, 0), c.brains);
    EXPECT_EQ(prefs.GetInt(keys::kCurrentLevel, 0), 9);
    EXPECT_EQ(ActiveLevelBtb::currentLevel, 9);
  }
}

TEST_F(Round, ClearWaitsForTheFieldAndTheStoryDialog) {
  struct Case {
    std::string_view onField;
    bool dialog, clears;
  } cases[] = {
      {tags::kChild, false, false},
      {tags::kGhosts, false, false},
      {tags::kCapYellowBurrowed, false, true},
      {tags::kUntagged, false, true},
      {"", true, false},
  };
  for (const Case& c : cases) {
    PlayLevel(3, 3, 0);
    UIStoryManager::isDialog = c.dialog;
    FinishLastWave(0, c.onField);
    EXPECT_EQ(levelClear().activeSelf(), c.clears) << c.onField << " " << c.dialog;
  }
  UIStoryManager::isDialog = false;
}

// The running score counts up to the score within a second, small gains and large, and goes
// straight down to a lower one.
TEST_F(Round, RunningScoreCountsUpToTheScoreInLevel) {
  for (int score : {45, 99999, 3}) {
    SCOPED_TRACE(score);
    const std::string before = round().scoreNow->text();
    Score::score = score;
    Frames(1);
    if (score > 3) {
      EXPECT_NE(round().scoreNow->text(), "score " + std::to_string(score));
    }
    EXPECT_NE(round().scoreNow->text(), before);
    Seconds(1);
    EXPECT_EQ(round().scoreNow->text(), "score " + std::to_string(score));
  }
}

TEST_F(Round, DialogButtonsReplayAndGoOn) {
  PlayLevel(99, 99, 0);
  FinishLastWave(0);
  GameObject* next = Named(levelClear(), "NextButton");
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->activeSelf());
  ClickWhenItTakesPresses(*next);
  Frames(1);
  CloseHoldingDialog();  // level 100 may open a lucky reward or the rate prompt
  EXPECT_EQ(UIManager::level, 100);
  EXPECT_EQ(engine.FindComponent<LevelManager>()->txt->text(), "level 100");
  EXPECT_EQ(Played("click"), 1);
  FinishLastWave(0);
  EXPECT_FALSE(Named(levelClear(), "NextButton")->activeSelf()) << "no next level after the last";

  LoadPlayScene(scenes::kSurvival);
  for (int i = 0; i < 3; ++i) ReachLine(tags::kZombie);
  ClickWhenItTakesPresses(*Named(gameOver(), "RetryButton"));
  Seconds(UIStoryManager::kExitSeconds - 0.1f);
  EXPECT_EQ(CheckHeart::myheart, 3) << "the dialog takes half a second to go";
  Seconds(0.2f);
  EXPECT_EQ(engine.activeSceneName(), scenes::kSurvival);
  EXPECT_EQ(CheckHeart::myheart, 0);
  EXPECT_FALSE(gameOver().activeSelf());
}

// The level-clear dialog says what the clear earned and the level's best; the last level has
// its own title and line, and no way on.
TEST_F(Round, ClearDialogShowsBestStarsAndBrainsEarned) {
  auto summary = [&] { return levelClear().GetComponentInChildren<ClearSummary>(); };
  auto best = [&] {
    int lit = 0;
    for (const auto& star : summary()->bestStars) lit += star->sprite() == "ui/star" ? 1 : 0;
    return lit;
  };
  PlayLevel(7, 7, 0);
  FinishLastWave(1);
  Frames(1);
  ASSERT_NE(summary(), nullptr);
  EXPECT_EQ(summary()->brains->text(), "+1 brain");
  EXPECT_EQ(best(), 2);
  EXPECT_EQ(summary()->title->text(), "Level clear");
  EXPECT_EQ(summary()->line->text(), "");
  PlayLevel(7, 8, 0);  // played again, one star this time: nothing earned, the best stays
  FinishLastWave(2);
  Frames(1);
  EXPECT_EQ(summary()->brains->text(), "");
  EXPECT_EQ(best(), 2);
  PlayLevel(100, 100, 0);
  FinishLastWave(0);
  Frames(1);
  EXPECT_EQ(summary()->brains->text(), "+2 brains");
  EXPECT_EQ(best(), 3);
  EXPECT_EQ(summary()->title->text(), "Level 100 cleared!");
  EXPECT_EQ(summary()->line->text(), ClearSummary::kLastLevelLine);
  EXPECT_EQ(summary()->emblem->sprite(), "ui/emblem_champion");
}

}  // namespace
