// The mother, the child and the child zombie through whole frames: the mother's walk and the
// one child a touch releases, the child's direction, speed, bounces and cry, the child zombie's
// walk and sound, and the strict bounds of all three.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "monsters/child_boss.h"
#include "monsters/child_zombie_boss.h"
#include "monsters/mother_child_boss.h"
#include "play/check_heart.h"
#include "scenes/field_layout.h"
#include "support/expect_near.h"
#include "support/play_fixture.h"
#include "support/strict_bounds.h"
#include "waves/spawm_tranform_auto.h"
#include "waves/survival_manager.h"
#include "waves/timer_mode_manager.h"

namespace {

using eng::GameObject;
using eng::Vec3;

// The same three limits go into each monster built here and into StrictBoundCases, so the edges a
// monster obeys and the edges a test expects cannot drift apart. kPos is the lower one: a mother
// that starts just above it and walks down is gone within two frames.
constexpr float kPos = -6.5f, kPosX = 3.6f, kPosY = 14.5f;

// A template because the three monster classes are set through fields of the same names; a class
// without pos, posX and posY will not compile here.
template <class Monster>
void SetBounds(Monster& m) {
  m.pos = kPos;
  m.posX = kPosX;
  m.posY = kPosY;
}

// The parts the three monsters have in common. Gravity is off so that a measured move comes from
// the monster's own walk and not from falling.
GameObject& Body(eng::Engine& engine, std::string_view tag, Vec3 at) {
  GameObject& o = engine.CreateObject(std::string(tag));
  o.SetTag(tag);
  o.SetPosition(at);
  o.AddComponent<eng::BoxCollider>().size = {0.6f, 0.8f};
  o.AddComponent<eng::Body>().gravityScale = 0;
  return o;
}

// A child as its template builds it, moving at `speed` where no spawner gives one.
eng::Template ChildTemplate(int speed) {
  // The speed is captured by value, so the template stays valid after this function returns. The
  // body is built at the origin; SpawnChild passes the real place to Instantiate.
  return eng::Template("Child", [speed](eng::Engine& e) -> GameObject& {
    GameObject& child = Body(e, tags::kChild, {});
    child.AddComponent<eng::AudioSource>().clip = {"cry"};
    auto& c = child.AddComponent<ChildBOSS>();
    c.speed = speed;
    c.cadaver = templates::Corpse("child/corpse", 3);
    SetBounds(c);
    return child;
  });
}

class MotherChild : public tt_test::PlayFixture {
 protected:
  void SetUp() override {
    SetWaveSpeed(1, tags::kReSpawm);
  }  // waves of speed 1 unless a test says otherwise
  GameObject& SpawnMother(Vec3 at) {
    eng::Engine::BuildScope scope(engine);
    GameObject& mother = Body(engine, tags::kMotherChild, at);
    auto& m = mother.AddComponent<MotherChildBOSS>();
    m.cadaver = templates::Corpse("mother/corpse", 3);
    // This speed of 1 does not last in the level scene, where a child takes the wave speed; a wave
    // speed of 0 therefore leaves a released child standing.
    m.child = ChildTemplate(1);
    // The marker is parented to the mother, so the release point travels with her, half a unit
    // below her centre.
    GameObject& marker = engine.CreateObject("ShowChild", &mother);
    marker.SetLocalPosition({0, -0.5f, 0});
    m.tranformShowChild = &marker;
    SetBounds(m);
    return mother;
  }
  // Under the level or survival spawner the wave speed replaces `speed`; it decides the pace only
  // in time rush.
  GameObject& SpawnChild(Vec3 at, int speed = 1) {
    return *engine.Instantiate(ChildTemplate(speed), at, 0);
  }
  GameObject& SpawnChildZombie(Vec3 at, float speed) {
    eng::Engine::BuildScope scope(engine);
    GameObject& o = Body(engine, tags::kChildZombie, at);
    o.AddComponent<eng::AudioSource>().clip = {"child_zombie"};
    auto& z = o.AddComponent<ChildZombieBoss>();
    z.speed = speed;
    z.cadaver = templates::Corpse("child_zombie/corpse", 3);
    SetBounds(z);
    return o;
  }
  static ChildBOSS& Child(GameObject& o) { return *o.GetComponent<ChildBOSS>(); }
  // Carries a tag and a collider but no monster component, so whatever a child does on meeting it
  // can depend only on the tag.
  GameObject& Obstacle(std::string_view tag, Vec3 at) {
    GameObject& o = engine.CreateObject(std::string(tag));
    o.SetTag(tag);
    o.SetPosition(at);
    o.AddComponent<eng::BoxCollider>().size = {0.5f, 0.5f};
    return o;
  }
  // One frame passes before the starting point is read, which keeps a monster's first frame out of
  // the measure. The next sixty make one second, so a speed of 2 downward gives a y of -2.
  Vec3 MovedInASecond(GameObject& o) {
    Frames(1);
    const Vec3 from = o.position();
    Frames(60);
    return o.position() - from;
  }
  int Played(std::string_view clip) const {
    return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), clip));
  }
};

constexpr double kNear = 1e-3;

TEST_F(MotherChild, MotherWalksAtTheWaveSpeedAndATouchReleasesExactlyOneChild) {
  SetWaveSpeed(2, tags::kReSpawm);
  GameObject& mother = SpawnMother({0.5f, 3, 0});
  tt_test::ExpectNear(MovedInASecond(mother), {0, -2, 0}, kNear);
  // Worked out before the touch, because the mother is gone afterwards and her position can no
  // longer be read.
  const Vec3 marker = mother.position() + Vec3{0, -0.5f, 0};
  SetWaveSpeed(0, tags::kReSpawm);  // the child stands where it is released
  Press(mother.position().xy());
  Lift(mother.position().xy());
  // The extra frames give a second child time to appear, so the count of one below means exactly
  // one release.
  Frames(3);
  EXPECT_EQ(CountTagged(tags::kMotherChild), 0);
  ASSERT_EQ(CountTagged(tags::kChild), 1);
  tt_test::ExpectNear(engine.FindWithTag(tags::kChild)->position(), marker, kNear);
}

// The shipped mother lets her child out ahead of her: at least a unit from any tap that kills her
// (at the far corners of what her body and the touch probes reach) and inside the walls, so the
// tap that follows does not find the child where the finger just was.
TEST_F(MotherChild, ShippedMotherReleasesHerChildClearOfTheKillingTap) {
  // With no wave speed the mother stays at `at` and her child stays where it was let out, so the
  // distance measured is that of the release itself.
  SetWaveSpeed(0, tags::kReSpawm);
  const templates::MonsterSet shipped = templates::BuildMonsterSet(tuning());
  const auto mother =
      std::find_if(shipped.bosses.begin(), shipped.bosses.end(),
                   [](const eng::Template& t) { return t.name() == "MotherChild"; });
  ASSERT_NE(mother, shipped.bosses.end());
  // The wall's inner face: its centre line less half its width.
  constexpr float kWallInside = field::kWallX - field::kWallWidth / 2;
  // Offsets from the mother's centre. With her at x 2.25, y 2, the third one taps at 2.94, 2.54.
  const eng::Vec2 taps[] = {
      {0, 0.79f}, {0, -0.79f}, {0.69f, 0.54f}, {-0.69f, -0.54f}, {0.44f, 0.79f}};
  for (float x : {-2.25f, 0.0f, 2.25f}) {
    for (eng::Vec2 tap : taps) {
      const Vec3 at{x, 2, 0};
      engine.Instantiate(*mother, at, 0);
      Frames(1);
      const eng::Vec2 point = at.xy() + tap;
      Tap(point);
      ASSERT_EQ(CountTagged(tags::kMotherChild), 0) << x << " " << tap.x << " " << tap.y;
      GameObject* child = engine.FindWithTag(tags::kChild);
      ASSERT_NE(child, nullptr);
      const eng::Vec2 d = child->position().xy() - point;
      EXPECT_GE(std::sqrt(d.x * d.x + d.y * d.y), 1.0f) << x << " " << tap.x << " " << tap.y;
      EXPECT_LT(std::abs(child->position().x), kWallInside);
      // Without this, FindWithTag could return an earlier tap's child in the next pass.
      engine.RemoveNow(*child);
    }
  }
}

TEST_F(MotherChild, MotherLeavingTheFieldReleasesNoChild) {
  // Starts at -6.49. One frame at speed 1 moves her 1/60, about 0.017, to roughly -6.507, which is
  // past -6.5; the second frame is slack. The ObjectRef turns false once she is removed.
  eng::ObjectRef mother = &SpawnMother({0, kPos + 0.01f, 0});
  Frames(2);
  EXPECT_FALSE(mother);
  EXPECT_EQ(CountTagged(tags::kChild), 0);
}

// Only the level spawner's flag sends a child up and to the right.
TEST_F(MotherChild, ChildDirectionFollowsTheLevelFlagOnly) {
  struct Case {
    bool* flag;
    // The diagonal is longer than a unit: 0.96 and 0.72 make a length of 1.2, so at speed 1 such a
    // child covers 1.2 units a second, against 1 straight down.
    Vec3 moved;
  } cases[] = {
      {&SpawmTranformAuto::isdirection, {0.96f, 0.72f, 0}},
      {&SurvivalManager::isdirection, {0, -1, 0}},
      {&TimerModeManager::isdirection, {0, -1, 0}},
      {nullptr, {0, -1, 0}},
  };
  for (const auto& c : cases) {
    // The flags are static and outlive a case, so all three are cleared before the one under test
    // is raised. The null row leaves them all down.
    SpawmTranformAuto::isdirection = SurvivalManager::isdirection = false;
    TimerModeManager::isdirection = false;
    if (c.flag) *c.flag = true;
    GameObject& child = SpawnChild({-1, 1, 0});
    tt_test::ExpectNear(MovedInASecond(child), c.moved, kNear);
    EXPECT_EQ(child.localScale().x, 1);
    engine.RemoveNow(child);
  }
}

// Level and survival give the wave speed; time rush keeps the template's.
TEST_F(MotherChild, ChildSpeedByScene) {
  struct Case {
    std::string_view scene, spawner;
    int speed;
  } cases[] = {
      {scenes::kLevel, tags::kReSpawm, 2},
      {scenes::kSurvival, tags::kSurvival, 3},
      {scenes::kTimeMode, tags::kTimeMode, 4},
  };
  for (const auto& c : cases) {
    LoadPlayScene(c.scene);
    // Time rush gets a wave speed of 1 while the template says 4, so a child that wrongly took the
    // wave speed would move 1 and fail.
    SetWaveSpeed(c.speed == 4 ? 1 : c.speed, c.spawner);
    GameObject& child = SpawnChild({0, 3, 0}, 4);
    tt_test::ExpectNear(MovedInASecond(child), {0, -static_cast<float>(c.speed), 0}, kNear);
    EXPECT_EQ(Child(child).speed, c.speed) << c.scene;
  }
}

// A diagonal child bumps something: a wall reverses its x only, a monster sends it down.
TEST_F(MotherChild, ChildBouncesByTag) {
  const Vec3 diagonal{0.96f, 0.72f, 0};
  struct Case {
    std::string_view tag;
    Vec3 after;
  } cases[] = {
      {tags::kWall, {-0.96f, 0.72f, 0}}, {tags::kDog, {0, -1, 0}},
      {tags::kZombie, {0, -1, 0}},       {tags::kGhosts, {0, -1, 0}},
      {tags::kCapYellow, {0, -1, 0}},    {tags::kMotherChild, {0, -1, 0}},
      {tags::kChild, {0, -1, 0}},        {tags::kHuge, {0, -1, 0}},
      {tags::kChildZombie, diagonal},    {tags::kCapYellowBurrowed, diagonal},
      {tags::kUntagged, diagonal},
  };
  SpawmTranformAuto::isdirection = true;
  // The child stands still, so its `direction` is checked rather than its movement, and it cannot
  // drift out of contact.
  SetWaveSpeed(0, tags::kReSpawm);
  for (const auto& c : cases) {
    GameObject& child = SpawnChild({0, 1, 0});
    // The child has a frame alone to take up the diagonal before anything touches it.
    Frames(1);
    // Near enough to overlap: the obstacle spans x -0.05 to 0.45 and y 0.95 to 1.45, the child x
    // -0.3 to 0.3 and y 0.6 to 1.4.
    GameObject& other = Obstacle(c.tag, {0.2f, 1.2f, 0});
    Frames(1);
    tt_test::ExpectNear(Child(child).direction, c.after, kNear);
    EXPECT_EQ(child.localScale().x, 1) << c.tag;
    engine.RemoveNow(child);
    engine.RemoveNow(other);
  }
}

TEST_F(MotherChild, ChildCriesOnceBelowMinusThreePointFiveWhileTheRoundIsOn) {
  struct Case {
    int setting;
    bool round_over;
    int cries;
  } cases[] = {
      {keys::kOn, false, 1},
      {keys::kOn, true, 0},
      {keys::kOff, false, 0},
  };
  SetWaveSpeed(0, tags::kReSpawm);
  for (const auto& c : cases) {
    audio.played.clear();
    prefs.SetInt(keys::kBtbSoundInt, c.setting);
    CheckHeart::overgameIs = c.round_over;
    // Exactly on the line, which must stay silent: only a position below -3.5 counts.
    GameObject& child = SpawnChild({0, -3.5f, 0});
    Frames(2);
    EXPECT_EQ(Played("cry"), 0);
    child.SetPosition({0, -3.51f, 0});
    Frames(1);
    // Back above the line and down again, to show that a second crossing brings no second cry.
    child.SetPosition({0, 0, 0});
    Frames(1);
    child.SetPosition({0, -4, 0});
    Frames(1);
    EXPECT_EQ(Played("cry"), c.cries) << c.setting << " " << c.round_over;
    // `isget` records the crossing, not the sound: with sound off it is still set though nothing
    // plays, while after the round is over it stays false.
    EXPECT_EQ(Child(child).isget, !c.round_over);
    engine.RemoveNow(child);
  }
}

TEST_F(MotherChild, ChildZombieSoundsOnceOnAppearingAndWalksAtItsOwnSpeed) {
  // A wave speed of 3 beside the zombie's own 1.5 makes a mix-up of the two visible in the
  // distance walked.
  SetWaveSpeed(3, tags::kReSpawm);
  for (int setting : {keys::kOn, keys::kOff}) {
    audio.played.clear();
    prefs.SetInt(keys::kBtbSoundInt, setting);
    GameObject& zombie = SpawnChildZombie({0, 3, 0}, 1.5f);
    tt_test::ExpectNear(MovedInASecond(zombie), {0, -1.5f, 0}, kNear);
    EXPECT_EQ(Played("child_zombie"), setting == keys::kOn ? 1 : 0) << setting;
    EXPECT_EQ(zombie.GetComponent<eng::AudioSource>()->enabled(), setting == keys::kOn);
    engine.RemoveNow(zombie);
  }
}

TEST_F(MotherChild, BoundsAreStrict) {
  // Nothing may move, or a monster placed exactly on a limit would have left it by the time it is
  // checked. The child zombie ignores the wave speed, so it is given 0 of its own.
  SetWaveSpeed(0, tags::kReSpawm);
  // The explicit reference return types matter: a lambda without one would return the GameObject
  // by value.
  const std::function<GameObject&(Vec3)> kinds[] = {
      [this](Vec3 at) -> GameObject& { return SpawnMother(at); },
      [this](Vec3 at) -> GameObject& { return SpawnChild(at); },
      [this](Vec3 at) -> GameObject& { return SpawnChildZombie(at, 0); },
  };
  const std::vector<tt_test::BoundCase> cases = tt_test::StrictBoundCases(kPos, kPosX, kPosY);
  for (const auto& spawn : kinds) {
    for (const auto& c : cases) {
      eng::ObjectRef o = &spawn(c.at);
      Frames(1);
      EXPECT_EQ(static_cast<bool>(o), c.stays) << c.at.x << ", " << c.at.y;
      // A survivor is cleared away so that it cannot meet the next monster spawned.
      if (o) engine.RemoveNow(*o);
    }
  }
}

}  // namespace
