// Progress: the level table's unlocking and stars, the achievement watcher and screen, and the
// high-score screen's two tabs.
#include <string>
#include <vector>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/button.h"
#include "platform/widgets.h"
#include "play/monster_kinds.h"
#include "progress/achivement_manager.h"
#include "progress/active_level_btb.h"
#include "progress/game_manager.h"
#include "support/menu_fixture.h"
#include "ui/ui_manager.h"
#include "waves/level_manager.h"
#include "waves/spawm_tranform_auto.h"

namespace {

class Progress : public tt_test::MenuFixture {
 protected:
  void OpenLevelTable() {
    UIManager::isMenuLevel = true;
    OpenMenu();
  }
  bool Pressable(int level) {
    return Widget(std::to_string(level)).GetComponent<eng::Button>()->interactable();
  }
  int Stars(int level) {
    const eng::GameObject& button = Widget(std::to_string(level));
    int lit = 0;
    for (std::size_t s = 0; s < 3; ++s)
      lit += button.Child(s).GetComponent<eng::Image>()->sprite() == "ui/star";
    return lit;
  }
  std::vector<GameManager*> Watchers() {
    std::vector<GameManager*> out;
    for (eng::Component* c : engine.componentsInOrder())
      if (auto* w = dynamic_cast<GameManager*>(c); w && !c->gameObject().removing())
        out.push_back(w);
    return out;
  }
  // Notices of counter k now showing.
  int NoticesShowing(int k) {
    int shown = 0;
    for (const eng::ObjectRef& notice : Watchers().front()->Objects(k))
      shown += notice && notice->activeSelf();
    return shown;
  }
};

TEST_F(Progress, FreshTableOpensLevelOneOnly) {
  OpenLevelTable();
  EXPECT_TRUE(Pressable(1));
  EXPECT_EQ(Stars(1), 0);
  EXPECT_FALSE(Pressable(2));
  EXPECT_FALSE(Pressable(100));
  EXPECT_EQ(prefs.GetInt(keys::kFirst, 0), 1);
  EXPECT_EQ(prefs.GetInt(keys::kCurrentLevel, 0), 1);
  EXPECT_EQ(ActiveLevelBtb::currentLevel, 1);
}

TEST_F(Progress, StarsBelongToTheirOwnLevel) {
  prefs.SetInt(keys::kFirst, 1);
  prefs.SetInt(keys::kCurrentLevel, 20);
  prefs.SetInt(keys::Level(10), 3);
  prefs.SetInt(keys::Level(2), 1);
  OpenLevelTable();
  EXPECT_EQ(Stars(10), 3);
  EXPECT_EQ(Stars(1), 0);
  EXPECT_EQ(Stars(2), 1);
  EXPECT_TRUE(Pressable(20));
  EXPECT_FALSE(Pressable(21));
}

TEST_F(Progress, EveryLevelOpensPastTheLastOne) {
  prefs.SetInt(keys::kFirst, 1);
  prefs.SetInt(keys::kCurrentLevel, 150);
  OpenLevelTable();
  for (int level = 1; level <= 100; ++level) EXPECT_TRUE(Pressable(level)) << level;
}

// A save that lost keys, or holds nonsense in them, never closes a level it has played: the open
// level is at least 1 and past every level with stars, and the save is mended to say so.
TEST_F(Progress, DamagedSaveKeepsItsLevelsOpen) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> saved;
    int open;
  };
  const std::vector<Case> cases = {
      {"fresh save", {}, 1},
      {"\"first\" lost", {{"CurrentLevel", 40}, {"Level39", 2}}, 40},
      {"\"CurrentLevel\" lost", {{"first", 1}}, 1},
      {"\"CurrentLevel\" 0", {{"first", 1}, {"CurrentLevel", 0}}, 1},
      {"\"CurrentLevel\" negative", {{"first", 1}, {"CurrentLevel", -7}}, 1},
      {"\"CurrentLevel\" lost, stars to 12", {{"first", 1}, {"Level1", 3}, {"Level12", 1}}, 13},
      {"both lost, stars on 20", {{"Level20", 2}}, 21},
      {"behind its stars", {{"first", 1}, {"CurrentLevel", 3}, {"Level30", 1}}, 31},
      {"the last level cleared", {{"first", 1}, {"CurrentLevel", 5}, {"Level100", 3}}, 101},
      {"ahead of its stars", {{"first", 1}, {"CurrentLevel", 50}, {"Level3", 3}}, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs = eng::MemoryPrefs();
    ActiveLevelBtb::currentLevel = 0;  // as at the start of a run
    for (const auto& [key, value] : c.saved) prefs.SetInt(key, value);
    OpenLevelTable();
    EXPECT_EQ(ActiveLevelBtb::currentLevel, c.open);
    EXPECT_EQ(prefs.GetInt(keys::kCurrentLevel, 0), c.open);
    EXPECT_EQ(prefs.GetInt(keys::kFirst, 0), 1);
    EXPECT_TRUE(Pressable(std::min(c.open, 100)));
    if (c.open <= 100) {
      EXPECT_FALSE(Pressable(c.open + 1));
    }
  }
}

// A level started straight from the command line on a fresh save opens the levels first, so
// clearing level 1 opens level 2.
TEST_F(Progress, FirstRunSetUpBeforeALevelStartedDirectly) {
  ActiveLevelBtb::OpenLevels(prefs);
  UIManager::level = 1;
  LoadPlayScene(scenes::kLevel);
  CloseHoldingDialog();
  for (std::string_view tag : FieldKindTags())
    for (eng::GameObject* o : engine.FindAllWithTag(tag)) engine.RemoveNow(*o);
  auto& waves = *engine.FindWithTag(tags::kReSpawm)->GetComponent<SpawmTranformAuto>();
  waves.countWave = waves.levelManager->timesWaveInt;
  waves.finalWaved = true;
  Frames(1);
  EXPECT_EQ(prefs.GetInt(keys::kCurrentLevel, 0), 2);
}

// The watcher made by the first scene stays through every load, and shows a tier's notice for
// 1.25 s in any scene when its counter reaches the threshold exactly, not when it jumps past.
TEST_F(Progress, NoticeWhenACounterReachesAThresholdExactly) {
  ASSERT_EQ(Watchers().size(), 1u);
  GameManager* first = Watchers().front();
  OpenMenu();
  LoadPlayScene(scenes::kSurvival);
  ASSERT_EQ(Watchers().size(), 1u);
  EXPECT_EQ(Watchers().front(), first);
  engine.LoadScene(std::string(scenes::kSurvival));  // a restart, at once between frames
  int built = 0;                                     // going or not
  for (eng::Component* c : engine.componentsInOrder()) built += c && c->Is<GameManager>();
  EXPECT_EQ(built, 1);
  Frames(1);
  const int k = keys::kZombiesKilled;
  const int threshold = first->Thresholds(k).at(1);
  prefs.SetInt(keys::Object(k), threshold - 1);
  Frames(1);
  EXPECT_EQ(NoticesShowing(k), 0);
  prefs.SetInt(keys::Object(k), threshold);
  Frames(1);
  EXPECT_TRUE(first->Objects(k)[1]->activeSelf());
  Seconds(1.2f);
  EXPECT_EQ(NoticesShowing(k), 1);
  Seconds(0.1f);
  EXPECT_EQ(NoticesShowing(k), 0);
  prefs.SetInt(keys::kBtbSoundInt, 1);  // another key changes while k still sits on its tier
  Frames(1);
  EXPECT_EQ(NoticesShowing(k), 0);
  prefs.SetInt(keys::Object(k), first->Thresholds(k).at(2) + 1);  // a jump past the next tier
  Frames(1);
  EXPECT_EQ(NoticesShowing(k), 0);
}

// A tier is reached by a counter exactly on its threshold.
TEST_F(Progress, ScreenMarksEveryTierReachedOrPassed) {
  for (auto [counter, unlocked] : {std::pair{9, 0}, {10, 1}, {60, 2}, {100, 3}}) {
    eng::GameObject& screen = engine.CreateObject("Screen");
    screen.SetActive(false);
    auto& badges = screen.AddComponent<AchivementManager>();
    badges.Unlock = "unlocked";
    badges.zombieInt = {10, 50, 100};
    for (int i = 0; i < 3; ++i) {
      eng::GameObject& badge = engine.CreateObject("Badge", &screen);
      badge.AddComponent<eng::Image>().SetSprite("locked");
      badges.zombie.emplace_back(&badge);
    }
    prefs.SetInt(keys::Object(keys::kZombiesKilled), counter);
    screen.SetActive(true);
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(badges.zombie[i]->GetComponent<eng::Image>()->sprite(),
                static_cast<int>(i) < unlocked ? "unlocked" : "locked")
          << counter << " badge " << i;
  }
}

TEST_F(Progress, HighScoreTabsShowTheirLists) {
  prefs.SetInt(keys::Survival(0), 1200);
  prefs.SetInt(keys::Timerush(0), 900);
  prefs.SetInt(keys::Timerush(1), 450);
  OpenMenu();
  Click("HighScoresButton");
  Seconds(0.3f);
  ASSERT_TRUE(Showing("highscoreObj"));
  const eng::GameObject& rows = Widget("ScoreRows");
  // A row's score comes after its rank.
  auto row = [&](std::size_t i) {
    return rows.Child(i).Child(1).GetComponent<eng::Text>()->text();
  };
  EXPECT_EQ(row(0), "1200");
  EXPECT_EQ(row(1), "-");
  Click("TimeTabHeader");
  EXPECT_EQ(row(0), "900");
  EXPECT_EQ(row(1), "450");
  Click("SurvivalTabHeader");
  EXPECT_EQ(row(0), "1200");
}

// Every screen opens from the title and comes back to it, by its back button and the back key.
TEST_F(Progress, EveryScreenIsReachedAndLeft) {
  prefs.SetInt(keys::kFirst, 1);
  prefs.SetInt(keys::kCurrentLevel, 40);
  OpenMenu();
  struct Visit {
    std::string_view button, screen, back;
  };
  for (const Visit& v : {Visit{"HelpButton", "Help", "HelpBack"},
                         Visit{"AchievementsButton", "Achievements", "AchievementsBack"},
                         Visit{"HighScoresButton", "highscoreObj", "ScoresBack"},
                         Visit{"PlayButton", "chooseMode", "ModeBack"}}) {
    for (bool by_key : {false, true}) {
      Click(v.button);
      Seconds(0.6f);
      EXPECT_TRUE(Showing(v.screen)) << v.screen;
      EXPECT_FALSE(Showing("start1")) << v.screen;
      if (by_key) {
        Back();
      } else {
        Click(v.back);
      }
      Seconds(0.6f);
      EXPECT_FALSE(Showing(v.screen)) << v.screen;
      EXPECT_TRUE(Showing("start1")) << v.screen;
    }
  }
  EXPECT_EQ(engine.activeSceneName(), scenes::kStart);
}

}  // namespace
