// The walking zombie through whole frames: straight and diagonal walks, mirroring, walls and
// bumps, the meat line, the strict bounds and the meat warning sign.
#include "monsters/zombie_movement.h"

#include <functional>
#include <utility>

#include "core/tags.h"
#include "items/each_item.h"
#include "monsters/dog_boss.h"
#include "support/expect_near.h"
#include "support/play_fixture.h"
#include "support/strict_bounds.h"
#include "waves/spawm_tranform_auto.h"
#include "waves/survival_manager.h"

namespace {

using eng::GameObject;
using eng::Vec3;

// The wave speed of 1 makes the distance walked in a second equal to the length of `direction`. A
// zombie moves against its `direction`: {0, 1, 0} walks down, and a positive x walks to the left.
class ZombieWalk : public tt_test::PlayFixture {
 protected:
  ZombieWalk() { SetWaveSpeed(1); }
  static ZombieMovement& Walk(GameObject& o) { return *o.GetComponent<ZombieMovement>(); }
  static bool IsLeft(GameObject& o) { return Walk(o).anim->GetBool("isLeft"); }
  // Moves the marker object that the meat item refers to; zombies are held or let go by comparing
  // their height with it.
  void SetMeatLine(float y) {
    GameObject* marker =
        engine.FindWithTag(tags::kMeatbtb)->GetComponent<EachItem>()->meatEndedDrag.get();
    marker->SetPosition({0, y, 0});
  }
  // How far the zombie walks in one second once it has started.
  Vec3 WalkedInASecond(GameObject& zombie) {
    // The first frame lets a new zombie start and stays out of the measurement; the 60 frames
    // after it make one second.
    Frames(1);
    const Vec3 from = zombie.position();
    Frames(60);
    return zombie.position() - from;
  }
};

constexpr double kNear = 1e-3;

TEST_F(ZombieWalk, StraightAtTheWaveSpeedOfTheSpawner) {
  SetWaveSpeed(2);
  GameObject& zombie = SpawnZombie({0, 2, 0});
  // Speed 2 for one second is 2 units, straight down.
  tt_test::ExpectNear(WalkedInASecond(zombie), {0, -2, 0}, kNear);
  EXPECT_FLOAT_EQ(Walk(zombie).speed, 2);
  EXPECT_FALSE(IsLeft(zombie));
  EXPECT_GT(zombie.localScale().x, 0);
}

// Either spawner's flag makes a diagonal walk; the side is drawn from {0, 1}.
TEST_F(ZombieWalk, DiagonalSideAndMirroring) {
  // Side 1 walks right and is mirrored (x scale -1), side 0 walks left and is not. The last row
  // repeats the first through the other spawner's flag.
  struct Case {
    bool* flag;
    int side;
    Vec3 walked;
    float scale_x;
  } cases[] = {
      {&SpawmTranformAuto::isdirection, 1, {1.04f, -0.78f, 0}, -1},
      {&SpawmTranformAuto::isdirection, 0, {-1.04f, -0.78f, 0}, 1},
      {&SurvivalManager::isdirection, 1, {1.04f, -0.78f, 0}, -1},
  };
  for (const Case& c : cases) {
    // The flags are static and outlive each round, so both are cleared to leave the case's own
    // flag as the one cause of the diagonal walk.
    SpawmTranformAuto::isdirection = false;
    SurvivalManager::isdirection = false;
    *c.flag = true;
    // Scripted before the spawn, because the zombie draws its side when it starts.
    engine.random().ScriptInts({c.side});
    GameObject& zombie = SpawnZombie({0, 3, 0});
    tt_test::ExpectNear(WalkedInASecond(zombie), c.walked, kNear);
    EXPECT_EQ(Walk(zombie).randomRightLeft, c.side);
    EXPECT_EQ(zombie.localScale().x, c.scale_x);
    // True for both sides: "isLeft" marks a diagonal walk, not a walk to the left.
    EXPECT_TRUE(IsLeft(zombie));
    // The next zombie spawns at the same place and would bump into this one if it stayed.
    engine.RemoveNow(zombie);
  }
}

TEST_F(ZombieWalk, WallBumpsFlipTheSideAndTheMirroring) {
  SpawmTranformAuto::isdirection = true;
  engine.random().ScriptInts({1});  // down and to the right
  GameObject& zombie = SpawnZombie({2.2f, 3, 0});
  // At 1.04 a second the zombie could cover 0.52 from 2.2, enough to pass 2.6, where a zombie
  // already touches the wall.
  Seconds(0.5f);  // reaches the right wall
  EXPECT_FLOAT_EQ(Walk(zombie).direction.x, 1.04f);
  EXPECT_EQ(zombie.localScale().x, 1);
  EXPECT_LT(WalkedInASecond(zombie).x, 0);  // now down and to the left
  zombie.SetPosition({-2.6f, 2, 0});        // against the left wall
  Frames(1);
  EXPECT_FLOAT_EQ(Walk(zombie).direction.x, -1.04f);
  EXPECT_EQ(zombie.localScale().x, -1);
  EXPECT_TRUE(IsLeft(zombie));  // walls never change the walk animation
}

TEST_F(ZombieWalk, StraightZombieAtAWallIsMirroredButStaysStraight) {
  GameObject& zombie = SpawnZombie({2.6f, 3, 0});
  Frames(1);
  // A wall toggles the mirroring instead of setting it by side: here the right wall turns 1 into
  // -1, while it turns a diagonal walker's -1 into 1.
  EXPECT_EQ(zombie.localScale().x, -1);
  tt_test::ExpectNear(WalkedInASecond(zombie), {0, -1, 0}, kNear);
}

TEST_F(ZombieWalk, TwoDiagonalZombiesThatBumpBothTurnStraightDown) {
  SpawmTranformAuto::isdirection = true;
  // `a` draws 0 and `b` draws 1, so they differ in side and mirroring. Only 0.3 apart, they touch
  // from the first frame.
  engine.random().ScriptInts({0, 1});
  GameObject& a = SpawnZombie({0, 3, 0});
  GameObject& b = SpawnZombie({0.3f, 3, 0});
  Frames(1);
  for (GameObject* z : {&a, &b}) {
    EXPECT_EQ(Walk(*z).direction, (Vec3{0, 1, 0}));
    EXPECT_FALSE(IsLeft(*z));
  }
  EXPECT_EQ(b.localScale().x, -1);  // turning keeps the mirroring
}

TEST_F(ZombieWalk, BumpingTheHugeBossSetsSpeedToOnePointSix) {
  // One wave speed lies below 1.6 and one above, which shows that the bump sets the speed rather
  // than capping or scaling it.
  for (int wave_speed : {1, 3}) {
    SetWaveSpeed(wave_speed);
    GameObject& zombie = SpawnZombie({0, 3, 0});
    GameObject& huge = SpawnKind(tags::kHuge, {0, 3.5f, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(Walk(zombie).speed, 1.6f);
    EXPECT_EQ(Walk(zombie).direction, (Vec3{0, 1, 0}));
    engine.RemoveNow(zombie);
    engine.RemoveNow(huge);
  }
}

// Runs one piece of work inside the next frame, as a spawner does.
class DuringAFrame : public eng::Component {
 public:
  std::function<void()> work;
  void OnFrame() override {
    // The exchange empties `work` before calling it, so one assignment runs in one frame only.
    if (work) std::exchange(work, {})();
  }
};

// A zombie a spawner makes on top of another monster starts first and then takes the bump.
TEST_F(ZombieWalk, BornTouchingABossTheBumpHolds) {
  // The yellow boss leaves the wave speed of 3 alone; the huge one replaces it with 1.6. The side
  // is not scripted, since the bump must give the same result for either.
  struct Case {
    std::string_view boss;
    float speed;
  } cases[] = {{tags::kCapYellow, 3}, {tags::kHuge, 1.6f}};
  auto& during = engine.CreateObject("spawner").AddComponent<DuringAFrame>();
  for (const Case& c : cases) {
    SetWaveSpeed(3);
    SpawmTranformAuto::isdirection = true;
    GameObject& boss = SpawnKind(c.boss, {0, 3.5f, 0});
    // The boss has its first frame before the zombie exists, so only the zombie is new in the next
    // one.
    Frames(1);
    eng::ObjectRef zombie;
    // Captures locals by reference, which holds because the work runs inside the next Frames(1),
    // while they are still in scope.
    during.work = [&] { zombie = &SpawnZombie({0, 3, 0}); };
    Frames(1);
    ASSERT_TRUE(zombie) << c.boss;
    // With the flag on, starting sets a diagonal walk. A start that came after the bump would
    // overwrite the straight direction and turn "isLeft" back on.
    EXPECT_EQ(Walk(*zombie).direction, (Vec3{0, 1, 0})) << c.boss;
    EXPECT_FALSE(IsLeft(*zombie)) << c.boss;
    EXPECT_FLOAT_EQ(Walk(*zombie).speed, c.speed) << c.boss;
    engine.RemoveNow(*zombie);
    engine.RemoveNow(boss);
  }
}

TEST_F(ZombieWalk, BumpingADogSendsTheDogStraightDown) {
  GameObject& dog = SpawnKind(tags::kDog, {0, 3.3f, 0});
  auto& dog_boss = *dog.GetComponent<DogBOSS>();
  auto controller = std::make_shared<eng::AnimationController>();
  // The animator takes only parameters its controller declares; without this entry SetBool would
  // change nothing and the last check would prove nothing.
  controller->bools = {"isCheo"};
  controller->states.emplace_back().name = "Run";
  auto& animator = dog.AddComponent<eng::Animator>();
  animator.controller = controller;
  dog_boss.animt = &animator;
  dog_boss.direction = {0.8f, -0.6f, 0};
  Frames(1);
  animator.SetBool("isCheo", true);
  SpawnZombie({0, 3, 0});
  Frames(2);
  // Mind the sign: the dog holds straight down as {0, -1, 0}, a zombie as {0, 1, 0}.
  EXPECT_EQ(dog_boss.direction, (Vec3{0, -1, 0}));
  EXPECT_FALSE(animator.GetBool("isCheo"));
}

TEST_F(ZombieWalk, BurrowedBossesAreNotBumps) {
  // The boss overlaps the zombie just as in the bump tests, so its tag decides. A bump would have
  // set x to 0 and cleared "isLeft".
  for (std::string_view tag : {tags::kCapYellowBurrowed, tags::kUntagged}) {
    SpawmTranformAuto::isdirection = true;
    engine.random().ScriptInts({0});
    GameObject& zombie = SpawnZombie({0, 3, 0});
    GameObject& boss = SpawnKind(tag, {0.2f, 3, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(Walk(zombie).direction.x, 1.04f) << tag;
    EXPECT_TRUE(IsLeft(zombie)) << tag;
    engine.RemoveNow(zombie);
    engine.RemoveNow(boss);
  }
}

TEST_F(ZombieWalk, OnlyZombiesStrictlyAboveTheMeatLineStandStill) {
  // The lower limit on height would remove a zombie at 15.5, so this copy of the values raises it
  // to 20.
  templates::MonsterValues high = tuning().zombies.front();
  high.posY = 20;
  GameObject& above_default = SpawnZombie({0, 15.5f, 0}, high);
  EXPECT_EQ(WalkedInASecond(above_default).y, 0);

  SetMeatLine(2);
  GameObject& above = SpawnZombie({-1.5f, 2.5f, 0});
  GameObject& at = SpawnZombie({1.5f, 2, 0});
  // With the line at 2, the zombie at 2.5 is held while the one exactly at 2 walks on.
  Frames(1);
  EXPECT_EQ(above.position().y, 2.5f);
  EXPECT_LT(at.position().y, 2);
  // Being held is not final: once the line is taken away the same zombie walks again, about 1 unit
  // in the second.
  SetMeatLine(EachItem::kNoMeatLine);
  EXPECT_LT(WalkedInASecond(above).y, -0.9f);
}

// Each bound is strict: a zombie exactly on it stays, one just past it goes.
TEST_F(ZombieWalk, BoundsAreStrict) {
  const templates::MonsterValues look = tuning().zombies.front();
  const std::vector<tt_test::BoundCase> cases =
      tt_test::StrictBoundCases(look.pos, look.posX, look.posY);
  for (const auto& c : cases) {
    // The reference turns false when the object is removed, so it can be tested after a frame that
    // may have removed the zombie.
    eng::ObjectRef zombie = &SpawnZombie(c.at);
    Frames(1);
    EXPECT_EQ(static_cast<bool>(zombie), c.stays) << c.at.x << ", " << c.at.y;
    // A survivor is cleared away so that it cannot bump the zombie of a later case.
    if (zombie) engine.RemoveNow(*zombie);
  }
}

TEST_F(ZombieWalk, MeatSignShowsOnlyOnAHeldZombieTouchingMeat) {
  // The line at 0 holds the zombie at 1, yet being held is not enough to show the sign.
  SetMeatLine(0);
  GameObject& zombie = SpawnZombie({0, 1, 0});
  GameObject& sign = *Walk(zombie).waringHaveMeat;
  Frames(1);
  EXPECT_FALSE(sign.activeSelf());
  GameObject& meat = engine.CreateObject("Meat");
  meat.SetTag(tags::kMeat);
  meat.SetPosition({0, 0.5f, 0});
  auto& area = meat.AddComponent<eng::CircleCollider>();
  area.isTrigger = true;
  // The meat's centre is 0.5 below the zombie, so a radius of 1 reaches it.
  area.radius = 1;
  Frames(2);
  EXPECT_TRUE(sign.activeSelf());
  engine.RemoveNow(meat);
  Frames(1);
  EXPECT_FALSE(sign.activeSelf());
}

}  // namespace
