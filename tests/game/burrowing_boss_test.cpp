// The burrowing bosses through whole frames: the burrow height, the burrowed tags and how long
// they last, the ghost's jump, the burrowing sound, and the strict bounds.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "core/saved_keys.h"
#include "core/tags.h"
#include "monsters/cap_yellow_boss.h"
#include "monsters/ghosts_boss.h"
#include "support/play_fixture.h"
#include "support/strict_bounds.h"

namespace {

using eng::GameObject;
using eng::Vec3;

// Spawns caps and ghosts built by hand and steps whole frames to watch them burrow, surface and,
// for the ghost, jump. Kind picks the component and tags; after that both are read as
// CapYellowBOSS, the ghost's base. The height is drawn once a boss has run a frame, so scripted
// random values are queued before the spawn. Most tests set the wave speed to 0, so that a boss
// moves only when the test places it or the ghost jumps.
enum class Kind { Cap, Ghost };

// The defaults leave 0 as the only height, so a boss burrows as soon as its y is negative.
// timerDelay is how long a cap stays under; the ghost goes by its own kBurrowSeconds.
struct BossSetup {
  int minValue = 0;
  int maxValue = 0;
  float timerDelay = 0.5f;
};

class Burrowing : public tt_test::PlayFixture {
 protected:
  void SetUp() override { SetWaveSpeed(1); }  // waves of speed 1 unless a test says otherwise
  // A cap or ghost as its template builds it: body, "isBurrowed", burrowing sound, corpses.
  GameObject& Spawn(Kind kind, Vec3 at, BossSetup setup = {}) {
    eng::Engine::BuildScope scope(engine);
    const bool ghost = kind == Kind::Ghost;
    GameObject& boss = engine.CreateObject(ghost ? "Ghost" : "Cap");
    boss.SetTag(ghost ? tags::kGhosts : tags::kCapYellow);
    boss.SetPosition(at);
    boss.AddComponent<eng::BoxCollider>().size = {0.7f, 0.9f};
    boss.AddComponent<eng::Body>().gravityScale = 0;
    auto controller = std::make_shared<eng::AnimationController>();
    controller->bools = {"isBurrowed"};
    controller->states.emplace_back().name = "Walk";
    boss.AddComponent<eng::Animator>().controller = controller;
    boss.AddComponent<eng::AudioSource>().clip = {"burrow"};
    CapYellowBOSS& b = ghost ? boss.AddComponent<GhostsBOSS>() : boss.AddComponent<CapYellowBOSS>();
    b.minValue = setup.minValue;
    b.maxValue = setup.maxValue;
    b.timerDelay = setup.timerDelay;
    // The same three numbers go to StrictBoundCases in BoundsAreStrict, so change both together. A
    // boss walking down leaves at -6.5.
    b.pos = -6.5f;
    b.posX = 3.6f;
    b.posY = 14.5f;
    b.cadaver = templates::Corpse("cap/corpse", 3);
    return boss;
  }
  static CapYellowBOSS& Boss(GameObject& o) { return *o.GetComponent<CapYellowBOSS>(); }
  static bool Burrowed(GameObject& o) {
    return o.GetComponent<eng::Animator>()->GetBool("isBurrowed");
  }
  // Counts by the clip name given in Spawn. The list keeps growing, so a test that counts clears
  // it first.
  int BurrowSounds() const {
    return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), "burrow"));
  }
};

// With minValue 2 and maxValue 4 the height is 2 or 3: the cap burrows strictly below minus it,
// the ghost strictly below plus it.
TEST_F(Burrowing, BurrowHeightBySign) {
  struct Case {
    Kind kind;
    int drawn;
    float at, below;
  } cases[] = {
      {Kind::Cap, 2, -2, -2.01f},
      {Kind::Cap, 3, -3, -3.01f},
      {Kind::Ghost, 2, 2, 1.99f},
      {Kind::Ghost, 3, 3, 2.99f},
  };
  // Standing still matters here: the two positions of a case differ by 0.01, less than one frame's
  // walk at speed 1.
  SetWaveSpeed(0);
  for (const auto& c : cases) {
    engine.random().ScriptInts({c.drawn});
    GameObject& boss = Spawn(c.kind, {0, c.at, 0}, {2, 4, 0.5f});
    // Exactly at the height nothing happens. A cap that drew 2 stays up at -2 and goes under at
    // -2.01; a ghost that drew 2 stays up at 2 and goes under at 1.99.
    Frames(2);
    EXPECT_FALSE(Boss(boss).isPosition) << c.at;
    boss.SetPosition({0, c.below, 0});
    Frames(1);
    EXPECT_TRUE(Boss(boss).isPosition) << c.below;
    engine.RemoveNow(boss);
  }
}

TEST_F(Burrowing, HeightIsDrawnFromMinIncludedToMaxExcluded) {
  SetWaveSpeed(0);
  std::set<int> heights;
  for (int i = 0; i < 40; ++i) {
    // At y 8 a boss is above every height it can draw, so none burrows. Forty draws make it next
    // to impossible to miss 2 or 3.
    GameObject& boss = Spawn(i % 2 ? Kind::Cap : Kind::Ghost, {0, 8, 0}, {2, 4, 0.5f});
    Frames(1);
    // delayPosition holds the drawn number for both kinds; the cap's minus sign comes in only when
    // its position is compared.
    heights.insert(Boss(boss).delayPosition);
    engine.RemoveNow(boss);
  }
  EXPECT_EQ(heights, (std::set<int>{2, 3}));
}

// Each boss burrows once, stays under its time, and keeps walking down meanwhile.
TEST_F(Burrowing, BurrowedTagAndTimeThenSurfacesForGood) {
  struct Case {
    Kind kind;
    std::string_view surfaced, burrowed;
    float seconds;
  } cases[] = {
      {Kind::Cap, tags::kCapYellow, tags::kCapYellowBurrowed, 0.5f},
      {Kind::Ghost, tags::kGhosts, tags::kUntagged, GhostsBOSS::kBurrowSeconds},
  };
  for (const auto& c : cases) {
    SetWaveSpeed(1);
    engine.random().ScriptInts({0});
    engine.random().ScriptFloats({1, 3});  // where the ghost lands
    // At speed 1 a frame covers about 0.017, so a start at 0.01 is below height 0 within the two
    // frames.
    GameObject& boss = Spawn(c.kind, {0, 0.01f, 0}, {0, 0, 0.5f});
    Frames(2);
    ASSERT_TRUE(Boss(boss).isPosition);
    EXPECT_EQ(boss.tag(), c.burrowed);
    EXPECT_TRUE(Burrowed(boss));
    const float y = boss.position().y;
    Seconds(c.seconds - 0.05f);
    EXPECT_EQ(boss.tag(), c.burrowed);
    // The cap has walked for 0.45 s, about 0.45 units, and must be more than 0.4 lower. The ghost
    // has had 0.15 s and must be more than 0.1 lower.
    EXPECT_LT(boss.position().y, y - c.seconds + 0.1f);  // still walking
    Seconds(0.1f);
    EXPECT_EQ(boss.tag(), c.surfaced);
    EXPECT_FALSE(Burrowed(boss));
    // Back below height 0, where the first burrow began. A second of walking ends near -3, still
    // clear of the lower bound.
    boss.SetPosition({0, -2, 0});
    Seconds(1);
    EXPECT_EQ(boss.tag(), c.surfaced) << "burrows only once";
    engine.RemoveNow(boss);
  }
}

TEST_F(Burrowing, SurfacedCapStaysWhereItIsAndCanBeSmashedAgain) {
  SetWaveSpeed(0);
  GameObject& cap = Spawn(Kind::Cap, {0, 0, 0});
  eng::ObjectRef ref = &cap;
  cap.SetPosition({0, -0.01f, 0});
  Frames(2);
  ASSERT_EQ(cap.tag(), tags::kCapYellowBurrowed);
  Tap({0, -0.01f});
  EXPECT_TRUE(ref) << "out of a touch's reach while burrowed";
  Seconds(0.5f);
  // Unlike the ghost, the cap does not jump after surfacing, and its isShow stays set.
  EXPECT_EQ(cap.position(), (Vec3{0, -0.01f, 0}));
  EXPECT_TRUE(Boss(cap).isShow);
  Tap({0, -0.01f});
  EXPECT_FALSE(ref);
}

// The ghost jumps on the first frame after surfacing: x then y, drawn once.
TEST_F(Burrowing, GhostJumpsOnceWhenItSurfaces) {
  SetWaveSpeed(0);
  engine.random().ScriptFloats({-2.5f, 5});
  GameObject& ghost = Spawn(Kind::Ghost, {1, -0.01f, 0});
  Frames(1);
  ASSERT_EQ(ghost.tag(), tags::kUntagged);
  int frames = 0;
  // The limit of 20 frames ends the loop even if the ghost never surfaces.
  while (ghost.tag() != tags::kGhosts && frames < 20) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 12, 1);  // 0.2 s
  EXPECT_TRUE(Boss(ghost).isShow);
  // On the frame it surfaces, the ghost is still in its old place with isShow set; the next frame
  // moves it and clears isShow. Code that looks for a ghost in its final place must wait for both.
  EXPECT_EQ(ghost.position(), (Vec3{1, -0.01f, 0}));
  Frames(1);
  EXPECT_EQ(ghost.position(), (Vec3{-2.5f, 5, 0}));
  EXPECT_FALSE(Boss(ghost).isShow);
  // A second jump would now land at 0, 0, plainly away from -2.5, 5.
  engine.random().ScriptFloats({0, 0});
  Seconds(0.5f);
  EXPECT_EQ(ghost.position(), (Vec3{-2.5f, 5, 0})) << "no second jump";
  EXPECT_EQ(ghost.tag(), tags::kGhosts) << "above its height, it does not burrow again";
}

TEST_F(Burrowing, JumpLandsOnTheField) {
  SetWaveSpeed(0);
  for (int i = 0; i < 30; ++i) {
    GameObject& ghost = Spawn(Kind::Ghost, {0, -0.01f, 0});
    // About 15 frames: 12 or so under ground, then one for the jump.
    Seconds(0.25f);
    const Vec3 p = ghost.position();
    EXPECT_TRUE(std::abs(p.x) <= GhostsBOSS::kJumpMaxX && p.y >= GhostsBOSS::kJumpMinY &&
                p.y <= GhostsBOSS::kJumpMaxY)
        << p.x << ", " << p.y;
    engine.RemoveNow(ghost);
  }
}

// The setting is read at the moment of burrowing.
TEST_F(Burrowing, BurrowSoundFollowsTheSettingAtThatMoment) {
  struct Case {
    Kind kind;
    int at_start, at_burrow;
    int sounds;
  } cases[] = {
      {Kind::Cap, keys::kOn, keys::kOn, 1},    {Kind::Cap, keys::kOn, keys::kOff, 0},
      {Kind::Cap, keys::kOff, keys::kOn, 1},   {Kind::Ghost, keys::kOn, keys::kOn, 1},
      {Kind::Ghost, keys::kOn, keys::kOff, 0},
  };
  SetWaveSpeed(0);
  for (const auto& c : cases) {
    audio.played.clear();
    prefs.SetInt(keys::kBtbSoundInt, c.at_start);
    // Spawned above height 0, so the first frame runs under the starting setting and the burrow
    // comes only after the setting has changed.
    GameObject& boss = Spawn(c.kind, {0, 1, 0});
    Frames(1);
    prefs.SetInt(keys::kBtbSoundInt, c.at_burrow);
    boss.SetPosition({0, -0.01f, 0});
    // Longer than either burrow, so a sound repeated on surfacing would be counted too.
    Seconds(1);
    EXPECT_EQ(BurrowSounds(), c.sounds) << c.at_start << " then " << c.at_burrow;
    EXPECT_EQ(boss.GetComponent<eng::AudioSource>()->enabled(), c.at_burrow == keys::kOn);
    engine.RemoveNow(boss);
  }
}

TEST_F(Burrowing, WalksAtTheWaveSpeedAndLeavesWhileBurrowed) {
  SetWaveSpeed(3);
  // Already below height 0, so it burrows on the first frame. At speed 3 it covers about 0.8 units
  // in the time given, from -5.9 past -6.5, long before its 5 s are up.
  eng::ObjectRef cap = &Spawn(Kind::Cap, {0, -5.9f, 0}, {0, 0, 5});
  Frames(1);
  EXPECT_EQ(Boss(*cap).speed, 3);
  EXPECT_EQ(cap->tag(), tags::kCapYellowBurrowed);
  Seconds(0.25f);
  EXPECT_FALSE(cap);
}

TEST_F(Burrowing, BoundsAreStrict) {
  SetWaveSpeed(0);
  const std::vector<tt_test::BoundCase> cases = tt_test::StrictBoundCases(-6.5f, 3.6f, 14.5f);
  for (Kind kind : {Kind::Cap, Kind::Ghost}) {
    for (const auto& c : cases) {
      // Burrow heights far below the field: the cap's is -20, the ghost's +(-20).
      const BossSetup deep =
          kind == Kind::Cap ? BossSetup{20, 20, 0.5f} : BossSetup{-20, -20, 0.5f};
      eng::ObjectRef boss = &Spawn(kind, c.at, deep);
      // With no walking, the position tested is exactly the one in the case, so one frame decides
      // it.
      Frames(1);
      EXPECT_EQ(static_cast<bool>(boss), c.stays) << c.at.x << ", " << c.at.y;
      if (boss) engine.RemoveNow(*boss);
    }
  }
}

}  // namespace
