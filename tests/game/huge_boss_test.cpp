// The huge boss through whole frames: held by a resting finger until its hold animation ends
// and kills it (score, drop by mode, "Object2", blood, death sound), released when the finger
// lifts, its own walking speed, and the strict bounds.
#include "monsters/huge_boss.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/skeleton.h"
#include "play/kill_count.h"
#include "play/score.h"
#include "support/play_fixture.h"
#include "support/strict_bounds.h"
#include "waves/mode_spawner.h"

namespace {

using eng::GameObject;
using eng::Vec3;

// Serves as both the clip length and the time of its event, so the event falls on the clip's last
// moment. At 60 frames a second the kill comes about 60 frames into the hold.
constexpr float kHoldSeconds = 1;
constexpr int kHugeScore = 50;
constexpr float kTemplateSpeed = 1.2f;
constexpr std::string_view kBloodTag = "Blood";

// Run, and Hold while "isTouch" is up; the hold plays once and ends by killing the boss.
std::shared_ptr<eng::AnimationController> HugeController() {
  auto c = std::make_shared<eng::AnimationController>();
  c->bools = {"isTouch"};
  c->states.emplace_back().name = "Run";
  eng::AnimationState& hold = c->states.emplace_back();
  hold.name = "Hold";
  hold.loop = false;
  hold.length = kHoldSeconds;
  // The event carries only a name, the same one DropByMode passes to SendAction, so it must match
  // the HugeBOSS method letter for letter, odd spelling included.
  hold.events.push_back({kHoldSeconds, "WaitAnitionFinish"});
  c->transitions.push_back({"Run", "Hold", "isTouch", eng::AnimationTransition::When::BoolTrue});
  c->transitions.push_back({"Hold", "Run", "isTouch", eng::AnimationTransition::When::BoolFalse});
  return c;
}

eng::Template Tagged(const std::string& name, std::string_view tag) {
  // The lambda copies name but keeps only a view of tag, so the tag's characters must outlive the
  // template. A tag built from a temporary string would dangle.
  return eng::Template(name, [name, tag](eng::Engine& e) -> GameObject& {
    GameObject& o = e.CreateObject(name);
    o.SetTag(tag);
    return o;
  });
}

// The fixture is HugeBoss; the component under test is HugeBOSS, differing only in case.
class HugeBoss : public tt_test::PlayFixture {
 protected:
  GameObject& SpawnHuge(Vec3 at) {
    eng::Engine::BuildScope scope(engine);
    GameObject& huge = engine.CreateObject("Huge");
    huge.SetTag(tags::kHuge);
    huge.SetPosition(at);
    // Half a unit above the boss; the death test expects the blood at exactly this offset.
    engine.CreateObject("BloodPoint", &huge).SetLocalPosition({0, 0.5f, 0});
    huge.AddComponent<eng::BoxCollider>().size = {2, 2};
    huge.AddComponent<eng::Body>().gravityScale = 0;
    auto& boss = huge.AddComponent<HugeBOSS>();
    boss.speed = kTemplateSpeed;
    boss.hugeScore = kHugeScore;
    boss.blood = Tagged("Blood", kBloodTag);
    // The order matters: Survival drops the first entry, and in TimeMode a draw of 0 gives the
    // time pickup and 1 the brain.
    boss.item = {Tagged("TimePickup", tags::kTime), Tagged("BrainPickup", tags::kBrain)};
    // The bounds test passes these same three limits to StrictBoundCases, so change them in both
    // places.
    boss.pos = -6.5f;
    boss.posX = 3.6f;
    boss.posY = 14.5f;
    huge.AddComponent<eng::Animator>().controller = HugeController();
    huge.AddComponent<eng::SkeletonAnimation>().SetAnimation(0, "Run", true);
    huge.AddComponent<eng::AudioSource>().clip = {"huge_death"};
    return huge;
  }
  static HugeBOSS& Boss(GameObject& o) { return *o.GetComponent<HugeBOSS>(); }
  int DeathSounds() const {
    return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), "huge_death"));
  }
};

TEST_F(HugeBoss, HeldUntilItsHoldAnimationEndsDies) {
  prefs.SetInt(keys::Object(keys::kHugeKilled), 4);
  // A start other than zero shows that the kill adds to the score; the loop below also waits for
  // it to leave 10.
  Score::score = 10;
  GameObject& huge = SpawnHuge({0, 1, 0});
  eng::ObjectRef ref = &huge;
  Frames(1);
  Press({0, 1});
  Frames(2);  // began, then resting: held
  const Vec3 held_at = huge.position();
  EXPECT_EQ(Boss(huge).speed, 0);
  int frames = 0;
  // The cap of 90 frames ends the loop if the boss never dies, and the frame check then fails
  // instead of the test hanging.
  while (Score::score == 10 && frames < 90) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 60, 2);
  EXPECT_EQ(Score::score, 10 + kHugeScore);
  EXPECT_EQ(prefs.GetInt(keys::Object(keys::kHugeKilled), 0), 5);
  EXPECT_EQ(KillCount::byKind.at("Huge"), 1);
  EXPECT_EQ(DeathSounds(), 1);
  // An assert, because the checks below still read through the plain reference huge.
  ASSERT_TRUE(ref) << "still there in the frame of its death";
  EXPECT_EQ(huge.position(), held_at);
  EXPECT_EQ(Boss(huge).speed, 0);
  EXPECT_FALSE(huge.GetComponent<eng::Animator>()->enabled());
  GameObject* blood = engine.FindWithTag(kBloodTag);
  ASSERT_NE(blood, nullptr);
  EXPECT_EQ(blood->position(), (held_at + Vec3{0, 0.5f, 0}));
  EXPECT_EQ(CountTagged(tags::kTime) + CountTagged(tags::kBrain), 0) << "no drop in Level";
  Frames(1);
  EXPECT_FALSE(ref);
}

// Both started while the count was 4; each kill still adds exactly one.
TEST_F(HugeBoss, TwoAliveAtOnceCountTwoKills) {
  prefs.SetInt(keys::Object(keys::kHugeKilled), 4);
  GameObject& left = SpawnHuge({-1.5f, 1, 0});
  GameObject& right = SpawnHuge({1.5f, 1, 0});
  Frames(1);
  // Both die before another frame runs. A boss that saved its own starting count plus one would
  // leave 5 here, not 6.
  Boss(left).WaitAnitionFinish();
  Boss(right).WaitAnitionFinish();
  EXPECT_EQ(prefs.GetInt(keys::Object(keys::kHugeKilled), 0), 6);
}

TEST_F(HugeBoss, LiftingBeforeTheHoldEndsLetsItRunOn) {
  GameObject& huge = SpawnHuge({0, 1, 0});
  eng::ObjectRef ref = &huge;
  Frames(1);
  Press({0, 1});
  // Half of the one-second hold, so its ending event has not fired yet.
  Seconds(0.5f);
  Lift(huge.position().xy());
  Frames(1);
  EXPECT_FLOAT_EQ(Boss(huge).speed, HugeBOSS::kReleasedSpeed);
  // Longer than a whole hold, so a clip still running after the lift would have killed the boss by
  // now.
  Seconds(1.5f);
  EXPECT_TRUE(ref);
  EXPECT_EQ(Score::score, 0);
  EXPECT_FALSE(prefs.HasKey(keys::Object(keys::kHugeKilled)));
}

// The drop by scene: none in Level, the first pickup in Survival, any one in TimeMode.
TEST_F(HugeBoss, DropByMode) {
  struct Case {
    std::string_view scene;
    std::initializer_list<int> draws;
    std::string_view dropped;  // the tag of the pickup, none when empty
  } cases[] = {
      {scenes::kLevel, {}, ""},
      {scenes::kSurvival, {}, tags::kTime},
      {scenes::kTimeMode, {0}, tags::kTime},
      {scenes::kTimeMode, {1}, tags::kBrain},
  };
  // The saved count carries over from scene to scene, so the four cases expect 1, 2, 3 and 4.
  int kills = 0;
  for (const auto& c : cases) {
    LoadPlayScene(c.scene);
    GameObject& huge = SpawnHuge({0.5f, 2, 0});
    Frames(1);
    // Scripted just before the kill, so that loading the scene and the first frame cannot use up
    // the draw meant for the drop.
    engine.random().ScriptInts(c.draws);
    huge.SendAction("WaitAnitionFinish");
    ++kills;
    EXPECT_EQ(prefs.GetInt(keys::Object(keys::kHugeKilled), 0), kills) << c.scene;
    const int pickups = CountTagged(tags::kTime) + CountTagged(tags::kBrain);
    EXPECT_EQ(pickups, c.dropped.empty() ? 0 : 1) << c.scene;
    if (c.dropped.empty()) continue;
    GameObject* drop = engine.FindWithTag(c.dropped);
    ASSERT_NE(drop, nullptr) << c.dropped;
    EXPECT_EQ(drop->position(), huge.position());
  }
}

TEST_F(HugeBoss, DiesSilentlyWithSoundsOff) {
  prefs.SetInt(keys::kBtbSoundInt, keys::kOff);
  GameObject& huge = SpawnHuge({0, 1, 0});
  eng::ObjectRef ref = &huge;
  Frames(1);
  EXPECT_FALSE(huge.GetComponent<eng::AudioSource>()->enabled());
  huge.SendAction("WaitAnitionFinish");
  EXPECT_FALSE(Boss(huge).isget);
  Frames(1);
  EXPECT_EQ(DeathSounds(), 0);
  EXPECT_FALSE(ref);
}

TEST_F(HugeBoss, WalksAtItsOwnSpeedNotTheWaves) {
  // Well away from the boss's own 1.2: at the wave's speed it would fall 3 units in the 60 frames,
  // not 1.2.
  engine.FindWithTag(tags::kReSpawm)->GetComponent<ModeSpawner>()->speedGeneral = 3;
  GameObject& huge = SpawnHuge({0, 3, 0});
  Frames(1);
  const float y = huge.position().y;
  Frames(60);
  EXPECT_NEAR(huge.position().y, y - kTemplateSpeed, 1e-3);
}

TEST_F(HugeBoss, BoundsAreStrictAndLeavingScoresNothing) {
  const std::vector<tt_test::BoundCase> cases = tt_test::StrictBoundCases(-6.5f, 3.6f, 14.5f);
  for (const auto& c : cases) {
    GameObject& huge = SpawnHuge(c.at);
    // Standing still, the boss is tested at exactly the case's position.
    Boss(huge).speed = 0;
    eng::ObjectRef ref = &huge;
    Frames(1);
    EXPECT_EQ(static_cast<bool>(ref), c.stays) << c.at.x << ", " << c.at.y;
    // A survivor is removed so that it does not stay on the field during the next cases.
    if (ref) engine.RemoveNow(*ref);
  }
  // It moves before the bounds test: one frame's walk takes it from the lowest y out.
  eng::ObjectRef low = &SpawnHuge({0, -6.5f, 0});
  // At 1.2 units a second one frame moves it 0.02, from -6.5 to -6.52, just past the limit.
  Frames(1);
  EXPECT_FALSE(low);
  EXPECT_EQ(Score::score, 0);
  EXPECT_FALSE(prefs.HasKey(keys::Object(keys::kHugeKilled)));
}

}  // namespace
