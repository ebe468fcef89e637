// The simple player of demos and long runs: smashes what it may, spares the child, holds the
// huge boss.
#include "common/autoplayer.h"

#include "core/play_state.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/shared_values.h"
#include "core/tags.h"
#include "monsters/huge_boss.h"
#include "play/check_heart.h"
#include "play/monster_kinds.h"
#include "play/score.h"
#include "support/play_fixture.h"
#include "ui/ui_manager.h"

namespace {

class AutoplayerTest : public tt_test::PlayFixture {
 protected:
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      player.Play(engine);
      Frames(1);
    }
  }
  app::Autoplayer player;
};

TEST_F(AutoplayerTest, SmashesMonstersOnTheField) {
  SpawnKind(tags::kZombie, {-1, 1, 0});
  SpawnKind(tags::kDog, {1, -2, 0});
  Play(60);
  EXPECT_EQ(CountTagged(tags::kZombie) + CountTagged(tags::kDog), 0);
}

// Pickups are taken where they count: seconds in time rush, brains outside the level mode.
TEST_F(AutoplayerTest, TakesThePickupsThatCountInTheScene) {
  struct Case {
    std::string_view scene, pickup;
    bool taken;
  } cases[] = {{scenes::kTimeMode, tags::kTime, true},
               {scenes::kSurvival, tags::kTime, false},
               {scenes::kSurvival, tags::kBrain, true},
               {scenes::kLevel, tags::kBrain, false}};
  for (const Case& c : cases) {
    LoadPlayScene(c.scene);
    SpawnKind(c.pickup, {0, 1, 0});
    Play(30);  // the first wave is still above the screen
    EXPECT_EQ(CountTagged(c.pickup) == 0, c.taken) << c.scene << " " << c.pickup;
  }
}

// The screen's shape is for drawing only: the same seed and the same touches in world units play
// the same round on a reference screen, a tall phone and a taller screen still, items and all.
TEST_F(AutoplayerTest, PlaysTheSameRoundOnEveryScreenShape) {
  struct Outcome {
    int score = 0, lost = 0, stock = 0;
    std::vector<eng::Vec2> monsters;
  };
  std::vector<Outcome> outcomes;
  for (std::string_view stock : {keys::kCountMeat, keys::kCountLighting, keys::kCountBomb})
    prefs.SetInt(stock, 3);
  const auto save = prefs.values();
  for (eng::Vec2 screen : {eng::Vec2{720, 1280}, eng::Vec2{390, 844}, eng::Vec2{360, 840}}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    device.screen = screen;
    ResetSharedValues();
    for (const auto& [key, value] : prefs.values())  // each round from the same save
      if (!save.contains(key)) prefs.SetInt(key, 0);
    for (const auto& [key, value] : save) prefs.SetInt(key, value);
    player = app::Autoplayer();
    engine.random().Seed(11);
    LoadPlayScene(scenes::kSurvival);
    Play(60 * 60);
    Outcome& o = outcomes.emplace_back();
    o.score = Score::score;
    o.lost = CheckHeart::myheart;
    for (std::string_view stock : {keys::kCountMeat, keys::kCountLighting, keys::kCountBomb})
      o.stock += prefs.GetInt(stock, 0);
    for (std::string_view tag : FieldKindTags())
      for (const eng::GameObject* m : engine.FindAllWithTag(tag))
        o.monsters.push_back(m->position().xy());
  }
  ASSERT_LT(outcomes[0].stock, 9) << "the round used items";
  for (std::size_t i = 1; i < outcomes.size(); ++i) {
    EXPECT_EQ(outcomes[i].score, outcomes[0].score);
    EXPECT_EQ(outcomes[i].lost, outcomes[0].lost);
    EXPECT_EQ(outcomes[i].stock, outcomes[0].stock);
    ASSERT_EQ(outcomes[i].monsters.size(), outcomes[0].monsters.size());
    for (std::size_t m = 0; m < outcomes[0].monsters.size(); ++m)
      EXPECT_EQ(outcomes[i].monsters[m], outcomes[0].monsters[m]);
  }
}

// Under the pause or game-over dialog the player taps nothing, so it never presses a button.
TEST_F(AutoplayerTest, WaitsWhileADialogIsUp) {
  SpawnKind(tags::kZombie, {-1, 1, 0});
  play_state::Set(engine.FindWithTag(tags::kBGCanvas), play_state::kPaused);
  Play(60);
  EXPECT_EQ(CountTagged(tags::kZombie), 1);
}

// A tap on a zombie beside a child could find the child first: the player waits instead.
TEST_F(AutoplayerTest, NeverTapsWhereAProbeWouldFindTheChild) {
  SpawnKind(tags::kChild, {0.2f, 0, 0}, {0.3f, 0.3f});
  SpawnKind(tags::kZombie, {0, 0, 0}, {0.3f, 0.3f});
  SpawnKind(tags::kZombie, {-1.5f, 2, 0});
  Play(90);
  EXPECT_EQ(CheckHeart::myheart, 0);
  EXPECT_EQ(CountTagged(tags::kChild), 1);
  EXPECT_EQ(CountTagged(tags::kZombie), 1);  // the far one went, the one by the child waits
}

TEST_F(AutoplayerTest, RestsAFingerOnTheHugeBossUnlessAChildIsOnIt) {
  eng::GameObject& huge = SpawnKind(tags::kHuge, {0, 0, 0}, {2, 2});
  eng::GameObject& child = SpawnKind(tags::kChild, {0, 0.3f, 0}, {0.4f, 0.4f});
  Play(10);
  EXPECT_EQ(CheckHeart::myheart, 0);
  EXPECT_GT(huge.GetComponent<HugeBOSS>()->speed, 0);
  engine.RemoveNow(child);
  Play(10);
  EXPECT_EQ(huge.GetComponent<HugeBOSS>()->speed, 0);
}

// Each item on what it is for: a bomb on a cluster, lightning on a row, a meat lure under a
// crowd spread out near the bottom.
TEST_F(AutoplayerTest, UsesEachItemOnWhatItIsFor) {
  struct Case {
    std::vector<eng::Vec3> monsters;
    int* used;
    std::string_view item;
  } cases[] = {
      {{{0, 2, 0}, {0.6f, 2.3f, 0}, {-0.5f, 1.8f, 0}}, &UIManager::countBomb, tags::kBomb},
      {{{-2, 1, 0}, {0, 1.1f, 0}, {2, 0.9f, 0}}, &UIManager::countLighting, tags::kLighting},
      {{{-2.2f, -2, 0}, {-0.7f, -2.6f, 0}, {0.8f, -3.2f, 0}, {2.3f, -3.8f, 0}},
       &UIManager::countMeat,
       tags::kMeat},
  };
  for (const Case& c : cases) {
    LoadPlayScene(scenes::kLevel);
    player = app::Autoplayer();
    for (eng::Vec3 at : c.monsters) SpawnKind(tags::kZombie, at);
    const int before = *c.used;
    Play(5);
    EXPECT_EQ(*c.used, before - 1) << c.item;
    EXPECT_EQ(CountTagged(c.item), 1) << c.item;
  }
}

}  // namespace
