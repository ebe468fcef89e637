// Counters and balances at the int limits stay there: a kill, a pickup or a bonus never wraps a
// count to a negative number, in memory or in the store.
#include <climits>

#include "core/saved_counter.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "items/each_item.h"
#include "monsters/huge_boss.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "services/iap_zombie.h"
#include "support/play_fixture.h"

namespace {

// Checks the clamped sum by itself, then the counters in play. Each fixture test puts saved keys
// or static counters at or just under INT_MAX, sets off a kill, pickup, bonus or item, and reads
// the result back. Where a scene is loaded, saved keys are set before the load and statics after
// it, so that the load cannot replace the statics.
TEST(SaturatingAdd, HoldsAtBothLimits) {
  struct Case {
    int value, amount, sum;
  } cases[] = {{INT_MAX, 1, INT_MAX},
               {INT_MAX - 1, 5, INT_MAX},
               {INT_MIN, -1, INT_MIN},
               {INT_MAX, INT_MIN, -1},
               {-5, 3, -2},
               {INT_MIN, INT_MAX, -1},
               {INT_MAX, INT_MAX, INT_MAX}};
  // Opposite signs cannot overflow, so INT_MAX and INT_MIN give the plain sum, -1. INT_MAX - 1
  // plus 5 would pass the limit and stops at it.
  for (const Case& c : cases) EXPECT_EQ(SaturatingAdd(c.value, c.amount), c.sum) << c.value;
}

class CounterLimits : public tt_test::PlayFixture {};

TEST_F(CounterLimits, KillsAtTheLimitKeepTheCounterAndTheScoreThere) {
  prefs.SetInt(keys::Object(keys::kZombiesKilled), INT_MAX);
  prefs.SetInt(keys::Object(keys::kDogsKilled), INT_MAX);
  LoadPlayScene(scenes::kLevel);
  // Three short of the limit, so the two kills must add at least 3 between them to land on it.
  Score::score = INT_MAX - 3;
  CheckHeart::comboInt = INT_MAX;
  SpawnKind(tags::kZombie, {-1, 1, 0});
  SpawnKind(tags::kDog, {1, 1, 0});
  Frames(1);
  Tap({-1, 1});
  Tap({1, 1});
  // Proves that both taps killed; without a kill the counters would hold their values anyway.
  EXPECT_EQ(CountTagged(tags::kZombie) + CountTagged(tags::kDog), 0);
  EXPECT_EQ(prefs.GetInt(keys::Object(keys::kZombiesKilled), 0), INT_MAX);
  EXPECT_EQ(prefs.GetInt(keys::Object(keys::kDogsKilled), 0), INT_MAX);
  EXPECT_EQ(Score::score, INT_MAX);
  EXPECT_EQ(CheckHeart::comboInt, INT_MAX);
}

TEST_F(CounterLimits, HugeBossKillAtTheLimit) {
  prefs.SetInt(keys::Object(keys::kHugeKilled), INT_MAX);
  eng::GameObject& huge = SpawnKind(tags::kHuge, {0, 0, 0}, {2, 2});
  huge.GetComponent<HugeBOSS>()->hugeScore = 50;
  // Ten points of room for a score of 50, so a plain sum would overflow by 40.
  Score::score = INT_MAX - 10;
  huge.GetComponent<HugeBOSS>()->WaitAnitionFinish();
  EXPECT_EQ(prefs.GetInt(keys::Object(keys::kHugeKilled), 0), INT_MAX);
  EXPECT_EQ(Score::score, INT_MAX);
}

TEST_F(CounterLimits, BrainsAndPickupsAtTheLimit) {
  prefs.SetInt(keys::kCountBrainHit, INT_MAX);
  LoadPlayScene(scenes::kTimeMode);
  CheckHeart::timerDefault = INT_MAX - 1;
  IAPZombie::countBrainHit = INT_MAX;
  SpawnKind(tags::kBrain, {-1, 0, 0}, {0.8f, 0.8f});
  SpawnKind(tags::kTime, {1, 0, 0}, {0.8f, 0.8f});
  Frames(1);
  Tap({-1, 0});
  Tap({1, 0});
  EXPECT_EQ(CountTagged(tags::kBrain) + CountTagged(tags::kTime), 0);
  EXPECT_EQ(IAPZombie::countBrainHit, INT_MAX);
  EXPECT_EQ(prefs.GetInt(keys::kCountBrainHit, 0), INT_MAX);
  // Either of the two top values passes, while a wrapped sum would be negative and fail.
  EXPECT_GE(CheckHeart::timerDefault, INT_MAX - 1);
}

TEST_F(CounterLimits, RoundEndBonusesAtTheLimit) {
  LoadPlayScene(scenes::kSurvival);
  Score::coinScore = INT_MAX - 1;
  Score::score = 100;
  // myheart counts hearts lost, so the round is over and the next frame adds its coins.
  CheckHeart::myheart = CheckHeart::kHearts;
  Frames(1);
  EXPECT_EQ(prefs.GetInt(keys::kCoinScore, 0), INT_MAX);

  LoadPlayScene(scenes::kLevel);
  IAPZombie::countBrainHit = INT_MAX;
  CheckHeart& round = *engine.FindComponent<CheckHeart>();
  round.startEnd = 3;
  round.CheckBonusVideo();
  EXPECT_EQ(prefs.GetInt(keys::kCountBrainHit, 0), INT_MAX);
}

TEST_F(CounterLimits, ItemStocksAndSpendingAtTheLimit) {
  prefs.SetInt(keys::kCountMeat, INT_MAX);
  LoadPlayScene(scenes::kLevel);
  EachItem::instanceEI->TangMeat();
  EXPECT_EQ(prefs.GetInt(keys::kCountMeat, 0), INT_MAX);
  SpawnKind(tags::kZombie, {0, 1, 0});
  Frames(1);
  // One short of the limit, so a bomb kill worth a single point is enough to reach it.
  Score::score = INT_MAX - 1;
  DropItem(tags::kBombbtb, {0, 1});
  EXPECT_EQ(CountTagged(tags::kZombie), 0);
  EXPECT_EQ(Score::score, INT_MAX);
}

}  // namespace
