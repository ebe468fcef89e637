// The meat lure through whole frames: the meat line at the drop height, the monsters that
// touch the meat pulled towards it, and the one-removal-a-frame walk of its list.
#include "items/meat_lure.h"

#include "core/tags.h"
#include "items/each_item.h"
#include "monsters/dog_boss.h"
#include "monsters/zombie_movement.h"
#include "support/play_fixture.h"

namespace {

using eng::GameObject;
using eng::Vec3;

class Meat : public tt_test::PlayFixture {
 protected:
  Meat() { SetWaveSpeed(1); }
  float MeatLine() {
    return engine.FindWithTag(tags::kMeatbtb)->GetComponent<EachItem>()->MeatLine();
  }
  MeatLure& Lure() { return *engine.FindWithTag(tags::kMeat)->GetComponent<MeatLure>(); }
  // A stand-in that does not walk by itself, with the speed the pull reads.
  GameObject& StandIn(std::string_view tag, Vec3 at, float speed) {
    GameObject& o = SpawnKind(tag, at);
    if (auto* zombie = o.GetComponent<ZombieMovement>()) zombie->speed = speed;
    if (auto* dog = o.GetComponent<DogBOSS>()) dog->speed = speed;
    return o;
  }
};

// A monster of speed 2 is pulled at most 10 units a second, up to the meat and never past it.
TEST_F(Meat, PullBringsTheMonsterToTheMeatButNeverBelowTheLine) {
  GameObject& zombie = StandIn(tags::kZombie, {0.5f, 0.6f, 0}, 2);
  GameObject& dog = StandIn(tags::kDog, {-0.4f, 0.5f, 0}, 2);
  DropItem(tags::kMeatbtb, {0, 0});
  EXPECT_NEAR(MeatLine(), 0, 1e-3);
  ASSERT_EQ(Lure().zombieAndDog.size(), 2u);
  for (int i = 0; i < 30; ++i) {
    const Vec3 before = zombie.position();
    Frames(1);
    EXPECT_LE((zombie.position() - before).Length(), 10 * kFrame + 1e-4);
    EXPECT_GE(zombie.position().y, MeatLine() - 1e-4);
    EXPECT_GE(dog.position().y, MeatLine() - 1e-4);
  }
  EXPECT_NEAR((zombie.position() - Vec3{0, 0, 0}).Length(), 0, 1e-3);
  EXPECT_NEAR((dog.position() - Vec3{0, 0, 0}).Length(), 0, 1e-3);
  EXPECT_FLOAT_EQ(std::fabs(zombie.localScale().x), 0.8f);  // it wobbles while pulled
}

TEST_F(Meat, MonsterAlreadyBelowTheLineIsDroppedAndNeverPulled) {
  GameObject& zombie = StandIn(tags::kZombie, {0.3f, -0.5f, 0}, 2);
  DropItem(tags::kMeatbtb, {0, 0});
  Frames(1);
  EXPECT_TRUE(Lure().zombieAndDog.empty());
  EXPECT_EQ(zombie.position(), (Vec3{0.3f, -0.5f, 0}));
}

// A listed monster that is gone leaves the list without harm, and that ends the frame's walk:
// the one behind it waits for the next frame.
TEST_F(Meat, GoneMonsterLeavesTheListAndEndsThatFramesWalk) {
  GameObject& first = StandIn(tags::kZombie, {0.4f, 0.5f, 0}, 2);
  DropItem(tags::kMeatbtb, {0, 0});
  GameObject& second = StandIn(tags::kDog, {-0.4f, 0.6f, 0}, 2);
  Frames(1);
  ASSERT_EQ(Lure().zombieAndDog.size(), 2u);
  engine.RemoveNow(first);
  const Vec3 waiting = second.position();
  Frames(1);
  EXPECT_EQ(Lure().zombieAndDog.size(), 1u);
  EXPECT_EQ(second.position(), waiting);
  Frames(1);
  EXPECT_NE(second.position(), waiting);
}

// Walkers above the line stand still while the meat lies there, then walk on; a pulled walker
// leaves the list once its own walk takes it below the line.
TEST_F(Meat, WalkersAboveTheLineWaitForTheMeatToGo) {
  GameObject& far = SpawnZombie({2, 3, 0});
  GameObject& near = SpawnZombie({0.3f, 0.6f, 0});
  Frames(1);
  DropItem(tags::kMeatbtb, {0, 0});
  const float far_y = far.position().y;
  Seconds(3);
  EXPECT_FLOAT_EQ(far.position().y, far_y);
  EXPECT_LT(near.position().y, MeatLine());  // pulled down to the line, then walked on
  EXPECT_TRUE(Lure().zombieAndDog.empty());
  Seconds(4);  // the meat's six seconds are over
  EXPECT_EQ(CountTagged(tags::kMeat), 0);
  EXPECT_LT(far.position().y, far_y - 0.5f);
}

}  // namespace
