// The dog through whole frames: its one run choice below a random height, the bark, the meat
// line and leaving a meat lure, walls and bumps, and the strict bounds.
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "core/saved_keys.h"
#include "core/tags.h"
#include "items/each_item.h"
#include "monsters/dog_boss.h"
#include "platform/sprite.h"
#include "support/expect_near.h"
#include "support/play_fixture.h"
#include "support/strict_bounds.h"

namespace {

using eng::GameObject;
using eng::Vec3;

// Dogs are assembled by hand on the play fixture, stepped through frames and judged by their
// public fields, their scale and their parts' sorting orders. A dog draws its choice height in its
// first frame and its run once it is below that height, so scripted draws must be queued before it
// is spawned. The wave speed drives the fall: it is 1 by default, and tests that place a dog at
// exact heights set it to 0. Cases that share a test remove their dog at the end, so that it
// cannot touch the next one.
constexpr int kArtParts = 6;
// Of length 1 (0.64 + 0.36), so a diagonal dog covers the same distance at a given speed as one
// walking straight down, but falls only 0.6 of it.
const Vec3 kDirCheo{0.8f, -0.6f, 0};

class DogRun : public tt_test::PlayFixture {
 protected:
  void SetUp() override { SetWaveSpeed(1); }  // waves of speed 1 unless a test says otherwise
  // A dog as its template builds it: six art parts, the meat sign, a bark, "isCheo".
  GameObject& SpawnDog(Vec3 at) {
    eng::Engine::BuildScope scope(engine);
    GameObject& dog = engine.CreateObject("Dog");
    dog.SetTag(tags::kDog);
    dog.SetPosition(at);
    dog.AddComponent<eng::BoxCollider>().size = {0.7f, 0.9f};
    // Without gravity the dog falls only by its own movement, which the timings below count on.
    dog.AddComponent<eng::Body>().gravityScale = 0;
    auto controller = std::make_shared<eng::AnimationController>();
    controller->bools = {"isCheo"};
    controller->states.emplace_back().name = "Run";
    dog.AddComponent<eng::Animator>().controller = controller;
    dog.AddComponent<eng::AudioSource>().clip = {"bark"};
    // The parts come before the meat sign, so they are children 0 to 5, the indexes that Order
    // reads.
    for (int i = 0; i < kArtParts; ++i)
      engine.CreateObject("Part" + std::to_string(i), &dog).AddComponent<eng::SpriteRenderer>();
    auto& run = dog.AddComponent<DogBOSS>();
    run.dirCheo = kDirCheo;
    // BoundsAreStrict passes these three values in the same order to build its cases, so change
    // both together.
    run.pos = -6.5f;
    run.posX = 3.6f;
    run.posY = 14.5f;
    run.waringHaveMeat = &engine.CreateObject("WaringHaveMeat", &dog);
    return dog;
  }
  static DogBOSS& Run(GameObject& o) { return *o.GetComponent<DogBOSS>(); }
  static bool IsCheo(GameObject& o) { return o.GetComponent<eng::Animator>()->GetBool("isCheo"); }
  static int Order(GameObject& o, int part) {
    return o.Child(part).GetComponent<eng::SpriteRenderer>()->sortingOrder;
  }
  // The line is the height of an object held by the meat item; only y matters, and it stays until
  // it is moved again.
  void SetMeatLine(float y) {
    engine.FindWithTag(tags::kMeatbtb)
        ->GetComponent<EachItem>()
        ->meatEndedDrag->SetPosition({0, y, 0});
  }
  GameObject& Obstacle(std::string_view tag, Vec3 at) {
    GameObject& o = engine.CreateObject(std::string(tag));
    o.SetTag(tag);
    o.SetPosition(at);
    o.AddComponent<eng::BoxCollider>().size = {0.5f, 0.5f};
    return o;
  }
  int Barks() const {
    // Counts by the clip name given in SpawnDog. The log keeps growing, so a test with several
    // cases clears it first.
    return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), "bark"));
  }
};

constexpr double kNear = 1e-4;

// Draws: the choice height, then the run, then (diagonal only) the side.
TEST_F(DogRun, RunChoiceTable) {
  // `front_order` is the sorting order expected of part 5 and `back_order` that of part 4.
  struct Case {
    std::initializer_list<int> draws;
    float speed;
    Vec3 direction;
    float scale_x;
    bool cheo;
    int front_order, back_order;
  } cases[] = {
      {{2, 0}, 2.0f, {0, -1, 0}, 1, false, 5, 5},                        // sprint
      {{2, 1, 0}, 1.2f, kDirCheo, 1, true, 11, 3},                       // diagonal, first side
      {{2, 1, 1}, 1.2f, {-kDirCheo.x, kDirCheo.y, 0}, -1, true, 11, 3},  // mirrored side
      {{2, 2}, 1.0f, {0, -1, 0}, 1, false, 5, 5},
      {{2, 4}, 1.0f, {0, -1, 0}, 1, false, 5, 5},
  };
  for (const auto& c : cases) {
    // Each row lists just the draws its dog takes; one left over would become the next dog's
    // choice height.
    engine.random().ScriptInts(c.draws);
    GameObject& dog = SpawnDog({0, 2.5f, 0});
    Frames(1);
    EXPECT_EQ(Run(dog).randomPosition, 2);
    // From 2.5 at speed 1 the dog needs half a second to reach 2, so the crossing falls within the
    // 0.1 s that follows.
    Seconds(0.45f);  // still above 2
    EXPECT_FALSE(Run(dog).isPositon);
    Seconds(0.1f);
    EXPECT_TRUE(Run(dog).isPositon);
    EXPECT_FLOAT_EQ(Run(dog).speed, c.speed);
    tt_test::ExpectNear(Run(dog).direction, c.direction, kNear);
    EXPECT_EQ(dog.localScale().x, c.scale_x);
    EXPECT_EQ(IsCheo(dog), c.cheo);
    EXPECT_EQ(Order(dog, 5), c.front_order);
    EXPECT_EQ(Order(dog, 4), c.back_order);
    engine.RemoveNow(dog);
  }
}

TEST_F(DogRun, ChoiceComesOnlyStrictlyBelowItsHeightAndOnce) {
  // At speed 0 the dog stays exactly where it is put, so the test can set it on its choice height
  // and then just below.
  SetWaveSpeed(0);
  engine.random().ScriptInts({3, 0, 0, 0, 0});  // height 3, then sprints if asked again
  GameObject& dog = SpawnDog({0, 3, 0});
  Frames(2);
  EXPECT_FALSE(Run(dog).isPositon);
  dog.SetPosition({0, 2.99f, 0});
  Frames(5);
  EXPECT_TRUE(Run(dog).isPositon);
  // The sprint took the speed from 0 to 1, as it goes from 1 to 2 in the table above; a repeated
  // one would raise it further.
  EXPECT_FLOAT_EQ(Run(dog).speed, 1.0f);  // one sprint only
}

// The choice height is a whole number on the visible field, 0 to 4.
TEST_F(DogRun, ChoiceHeightsSpanZeroToFour) {
  SetWaveSpeed(0);
  std::set<int> heights;
  // If the five heights are equally likely, 60 dogs miss one of them about 8 times in a million.
  // From y 8 no dog gets below its height, so nothing but heights is drawn.
  for (int i = 0; i < 60; ++i) {
    GameObject& dog = SpawnDog({0, 8, 0});
    Frames(1);
    heights.insert(Run(dog).randomPosition);
    engine.RemoveNow(dog);
  }
  EXPECT_EQ(heights, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(DogRun, BarksOnceOnTheFirstFrameBelowZeroWithSoundsOn) {
  for (int setting : {keys::kOn, keys::kOff}) {
    prefs.SetInt(keys::kBtbSoundInt, setting);
    audio.played.clear();
    SetWaveSpeed(0);
    GameObject& dog = SpawnDog({0, 0, 0});
    Frames(2);
    EXPECT_EQ(Barks(), 0);
    dog.SetPosition({0, -0.01f, 0});
    Frames(1);
    // Going back up and down again makes a second crossing, which must not bring a second bark.
    dog.SetPosition({0, 1, 0});
    Frames(1);
    dog.SetPosition({0, -1, 0});
    Frames(1);
    EXPECT_EQ(Barks(), setting == keys::kOn ? 1 : 0) << setting;
    // The flag is raised along with the bark, so it stays down when sounds are off.
    EXPECT_EQ(Run(dog).isGet, setting == keys::kOn);
    engine.RemoveNow(dog);
  }
}

TEST_F(DogRun, StandsStillOnlyStrictlyAboveTheMeatLine) {
  SetMeatLine(2);
  GameObject& above = SpawnDog({-1.5f, 2.5f, 0});
  GameObject& at = SpawnDog({1.5f, 2, 0});
  // The dogs stand 3 units apart, too far to bump each other.
  Frames(2);
  EXPECT_EQ(above.position().y, 2.5f);
  EXPECT_LT(at.position().y, 2);
}

TEST_F(DogRun, LeavingAMeatLureSendsItStraightDownAndCancelsTheChoice) {
  engine.random().ScriptInts({0, 0});  // height 0, then a sprint it must never take
  // The dog at 1 is above this line and so stands still, inside the lure's circle, until the line
  // is taken away.
  SetMeatLine(0);
  GameObject& dog = SpawnDog({0, 1, 0});
  GameObject& sign = *Run(dog).waringHaveMeat;
  Frames(1);
  // Made diagonal by hand, so that the straight direction found later proves a change.
  Run(dog).direction = kDirCheo;
  GameObject& meat = engine.CreateObject("Meat");
  meat.SetTag(tags::kMeat);
  meat.SetPosition({0, 1, 0});
  auto& area = meat.AddComponent<eng::CircleCollider>();
  area.isTrigger = true;
  area.radius = 1;
  Frames(1);
  EXPECT_TRUE(sign.activeSelf());
  // Removing the lure counts as leaving it.
  engine.RemoveNow(meat);
  Frames(1);
  EXPECT_FALSE(sign.activeSelf());
  EXPECT_TRUE(Run(dog).isMeat);
  EXPECT_EQ(Run(dog).direction, (Vec3{0, -1, 0}));
  // With the line gone the dog walks 1.5 units, from 1 to about -0.5. That takes it past its
  // choice height of 0, where the scripted sprint would have made its speed 2.
  SetMeatLine(EachItem::kNoMeatLine);
  Seconds(1.5f);
  EXPECT_FALSE(Run(dog).isPositon);
  EXPECT_FLOAT_EQ(Run(dog).speed, 1.0f);
}

TEST_F(DogRun, WallFlipsTheDiagonalAndTheMirroring) {
  // A choice height of 0 keeps the dog, at 3, from choosing a run during the test.
  engine.random().ScriptInts({0});
  GameObject& dog = SpawnDog({2.8f, 3, 0});
  Frames(1);
  // A straight dog stays straight, mirrored.
  tt_test::ExpectNear(Run(dog).direction, {0, -1, 0}, kNear);
  EXPECT_EQ(dog.localScale().x, -1);
  // The second wall turns x from 0.8 to -0.8 and the scale from -1 back to 1: each touch reverses
  // both signs.
  Run(dog).direction = kDirCheo;
  dog.SetPosition({-2.8f, 3, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(Run(dog).direction.x, -kDirCheo.x);
  EXPECT_EQ(dog.localScale().x, 1);
}

// A diagonal sprinting dog bumps something: monsters send it straight down, keeping its speed.
TEST_F(DogRun, BumpsByTag) {
  struct Case {
    std::string_view tag;
    bool straightens;
  } cases[] = {
      {tags::kZombie, true},      {tags::kDog, true},       {tags::kGhosts, true},
      {tags::kMotherChild, true}, {tags::kCapYellow, true}, {tags::kChild, true},
      {tags::kChildZombie, true}, {tags::kHuge, false},     {tags::kCapYellowBurrowed, false},
      {tags::kUntagged, false},
  };
  for (const auto& c : cases) {
    engine.random().ScriptInts({0});
    GameObject& dog = SpawnDog({0, 3, 0});
    Frames(1);
    Run(dog).direction = kDirCheo;
    // A speed that no run choice gives at wave speed 1, so a bump that reset it would show.
    Run(dog).speed = 2.2f;
    dog.GetComponent<eng::Animator>()->SetBool("isCheo", true);
    // The dog's box reaches down to about 2.55 and this one up to 2.95, so they overlap at once.
    GameObject& other = Obstacle(c.tag, {0, 2.7f, 0});
    Frames(1);
    tt_test::ExpectNear(Run(dog).direction, c.straightens ? Vec3{0, -1, 0} : kDirCheo, kNear);
    EXPECT_EQ(IsCheo(dog), !c.straightens) << c.tag;
    EXPECT_FLOAT_EQ(Run(dog).speed, 2.2f) << c.tag;
    engine.RemoveNow(dog);
    // The next dog starts in the same place and would bump this obstacle too.
    engine.RemoveNow(other);
  }
}

TEST_F(DogRun, BoundsAreStrict) {
  SetWaveSpeed(0);
  const std::vector<tt_test::BoundCase> cases = tt_test::StrictBoundCases(-6.5f, 3.6f, 14.5f);
  for (const auto& c : cases) {
    // The reference turns false once the dog is removed, so it can be tested after the frame.
    eng::ObjectRef dog = &SpawnDog(c.at);
    Frames(1);
    EXPECT_EQ(static_cast<bool>(dog), c.stays) << c.at.x << ", " << c.at.y;
    if (dog) engine.RemoveNow(*dog);
  }
}

}  // namespace
