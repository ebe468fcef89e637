// Touch smashing through whole frames: probes, kinds, score, combo badges, pickups, the child
// and the huge-boss hold.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/play_state.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "monsters/huge_boss.h"
#include "platform/camera.h"
#include "platform/skeleton.h"
#include "play/check_heart.h"
#include "play/check_multi_touch.h"
#include "play/kill_count.h"
#include "play/score.h"
#include "services/iap_zombie.h"
#include "support/play_fixture.h"

namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// The handler is looked up again on each call, so these helpers still work after a test loads
// another scene. A reference taken from handler() belongs to the scene it was found in and should
// not be used past the next LoadPlayScene.
class TouchSmash : public tt_test::PlayFixture {
 protected:
  CheckMultiTouch& handler() {
    return *engine.FindWithTag(tags::kMultiTouch)->GetComponent<CheckMultiTouch>();
  }
  // The badge objects, entries 0 to 9.
  GameObject& badge(int i) { return handler().combo[i]->gameObject(); }
  std::string badgeText(int i) { return badge(i).Child(0).GetComponent<eng::Text>()->text(); }
  // An object marked for removal can still be reached through its reference, so it counts as gone
  // here too.
  bool Exists(const eng::ObjectRef& o) { return o && !o->removing(); }
};

TEST_F(TouchSmash, ZombieKillLeavesCorpseScoresAndCounts) {
  // Starting from 4 rather than nothing shows that the kill adds to the stored count instead of
  // overwriting it.
  prefs.SetInt("Object0", 4);
  LoadPlayScene(scenes::kLevel);
  eng::ObjectRef zombie = &SpawnKind(tags::kZombie, {0, 1, 0});
  Frames(1);
  Tap({0, 1});
  EXPECT_FALSE(zombie);
  ASSERT_EQ(Corpses().size(), 1u);
  EXPECT_EQ(Corpses()[0]->position(), (Vec3{0, 1, 0}));
  // The bonus is the combo with this kill already in it, here 1.
  EXPECT_EQ(Score::score, handler().zombieScore + 1);
  EXPECT_EQ(CheckHeart::comboInt, 1);
  EXPECT_EQ(prefs.GetInt("Object0", 0), 5);
  ASSERT_FALSE(audio.played.empty());
  // rfind with position 0 is a starts-with test, so a clip whose name begins with "kill" will do.
  EXPECT_EQ(audio.played.back().rfind("kill", 0), 0u);
}

// The four probes lie at +x, -x, +y, -y of the touch; the first that finds a kind decides.
TEST_F(TouchSmash, ProbeOrderDecidesBetweenNeighbours) {
  // Copied as a plain number, so it stays valid when the loop below replaces the scene and its
  // handler.
  const float d = handler().offset;
  struct Case {
    Vec3 zombie, dog;
    const char* survivor;
  } cases[] = {
      {{d, 0, 0}, {-d, 0, 0}, "Dog"},      // +x before -x
      {{0, -d, 0}, {-d, 0, 0}, "Zombie"},  // -x before -y
      {{0, d, 0}, {0, -d, 0}, "Dog"},      // +y before -y
  };
  for (const Case& c : cases) {
    // A fresh scene drops the survivor of the case before, which would upset the counts below.
    LoadPlayScene(scenes::kLevel);
    // Bodies this small each cover a single probe, so the survivor tells which probe was asked
    // first.
    SpawnKind(tags::kZombie, c.zombie, {0.2f, 0.2f});
    SpawnKind(tags::kDog, c.dog, {0.2f, 0.2f});
    Frames(1);
    Tap({0, 0});
    // Both bodies lie under a probe, yet one touch kills just one of them.
    EXPECT_EQ(CountTagged(tags::kZombie) + CountTagged(tags::kDog), 1);
    EXPECT_EQ(CountTagged(c.survivor), 1) << c.survivor;
  }
}

TEST_F(TouchSmash, KillsAreCountedByKindAndPickupsAreNot) {
  LoadPlayScene(scenes::kTimeMode);
  SpawnKind(tags::kZombie, {-1, 1, 0});
  SpawnKind(tags::kGhosts, {1, 1, 0});
  SpawnKind(tags::kTime, {-1, -1, 0});
  SpawnKind(tags::kZombie, {1, -1, 0});
  Frames(1);
  for (Vec2 at : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) Tap(at);
  // The whole map is compared, so the time pickup may not leave even a zero entry, and no count
  // may be left over from earlier play.
  EXPECT_EQ(KillCount::byKind,
            (std::map<std::string, int, std::less<>>{{"Ghosts", 1}, {"Zombie", 2}}));
}

// A touch at a wild position reaches the touch handler held far off the screen: it misses.
TEST_F(TouchSmash, TouchFarOffTheScreenMisses) {
  CheckHeart::comboInt = 2;
  eng::ObjectRef zombie = &SpawnKind(tags::kZombie, {0, 0, 0});
  Frames(1);
  // NaN needs its own case: it compares false with any bound, so a range test that stops the two
  // huge values may let it through.
  for (Vec2 at : {Vec2{1e12f, 1e12f}, Vec2{-1e30f, 5}, Vec2{5, std::nanf("")}}) {
    // A frame runs between down and up, so the handler gets to see the touch while the finger is
    // on the screen.
    engine.input().FingerDown(0, at);
    Frames(1);
    engine.input().FingerUp(0, at);
    Frames(1);
  }
  EXPECT_TRUE(zombie);
  EXPECT_EQ(CheckHeart::comboInt, 0);
}

TEST_F(TouchSmash, BodyUnderTheFingerButOffEveryProbeIsMissed) {
  CheckHeart::comboInt = 4;
  // The body fits between the four probes. The finger is right on it, but the probes decide, not
  // the touch point itself, so the tap counts as a miss and ends the combo.
  eng::ObjectRef zombie = &SpawnKind(tags::kZombie, {0, 0, 0}, {0.2f, 0.2f});
  Frames(1);
  Tap({0, 0});
  EXPECT_TRUE(zombie);
  EXPECT_EQ(CheckHeart::comboInt, 0);
}

// Score and combo by kind, from the combo before the kill.
TEST_F(TouchSmash, KindTableScoresAndCombo) {
  const CheckMultiTouch& h = handler();
  // A plain zombie earns its base score plus the new combo: after 3 it is worth zombieScore + 4.
  // Dogs, caps and ghosts earn nothing as the first kill of a combo, though they still start one.
  // A mother moves the combo on by two, and a child zombie pays its base score and leaves the
  // combo as it was. The sums are worked out before the loop loads a scene, so h is not used after
  // its handler is replaced.
  struct Case {
    std::string_view tag;
    int combo_before;
    int score;
    int combo_after;
  } cases[] = {
      {tags::kZombie, 0, h.zombieScore + 1, 1},
      {tags::kZombie, 3, h.zombieScore + 4, 4},
      {tags::kDog, 0, 0, 1},
      {tags::kDog, 1, h.dogScore + 2, 2},
      {tags::kCapYellow, 0, 0, 1},
      {tags::kCapYellow, 2, h.capScore + 3, 3},
      {tags::kGhosts, 0, 0, 1},
      {tags::kGhosts, 5, h.ghostsScore + 6, 6},
      {tags::kMotherChild, 0, h.motherScore + 2, 2},
      {tags::kChildZombie, 3, h.childZombieScore, 3},
  };
  for (const Case& c : cases) {
    LoadPlayScene(scenes::kLevel);
    Score::score = 0;
    SpawnKind(c.tag, {0, 0, 0});
    Frames(1);
    // Set after the load and the settling frame, so nothing done at scene start can change the
    // combo the tap begins with.
    CheckHeart::comboInt = c.combo_before;
    Tap({0, 0});
    EXPECT_EQ(Score::score, c.score) << c.tag << " after combo " << c.combo_before;
    EXPECT_EQ(CheckHeart::comboInt, c.combo_after) << c.tag;
    EXPECT_EQ(CountTagged(c.tag), 0) << c.tag;
    EXPECT_EQ(Corpses().size(), 1u) << c.tag;
  }
}

TEST_F(TouchSmash, KilledMotherReleasesOneChildAtHerMarker) {
  SpawnKind(tags::kMotherChild, {0.5f, 2, 0});
  Frames(1);
  Tap({0.5f, 2});
  ASSERT_EQ(CountTagged(tags::kChild), 1);
  // Her marker lies half a unit below her own position: 2 - 0.5 = 1.5.
  EXPECT_EQ(engine.FindWithTag(tags::kChild)->position(), (Vec3{0.5f, 1.5f, 0}));
}

TEST_F(TouchSmash, TouchedChildLosesTheRoundAtOnce) {
  SpawnKind(tags::kChild, {0, 0, 0});
  Frames(1);
  Tap({0, 0});
  // This counts hearts lost, not hearts left, so 3 means the round is over.
  EXPECT_EQ(CheckHeart::myheart, 3);
  EXPECT_EQ(Score::score, 0);
  EXPECT_EQ(device.vibrations, 2);  // the touch, then the lost round
  // Counted over the whole list, so other sounds of the lost round do not matter, but the clip
  // playing twice would fail.
  EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "child"), 1);
  EXPECT_EQ(Corpses().size(), 1u);
}

// Vibration switched off in the middle of a round holds for the next touched child.
TEST_F(TouchSmash, ChildTouchReadsTheVibrationSettingAtTheTouch) {
  SpawnKind(tags::kChild, {0, 0, 0});
  Frames(1);
  // Switched off after the scene is running and the child is out, so a value remembered from scene
  // start would still vibrate. The lost round's own vibration must obey it as well.
  prefs.SetInt(keys::kVibrateInt, keys::kOff);
  Tap({0, 0});
  EXPECT_EQ(CheckHeart::myheart, 3);
  EXPECT_EQ(device.vibrations, 0);
}

TEST_F(TouchSmash, UnlistedTagsAreLeftAlone) {
  for (std::string_view tag : {tags::kHuge, tags::kCapYellowBurrowed, tags::kUntagged}) {
    LoadPlayScene(scenes::kLevel);
    eng::ObjectRef o = &SpawnKind(tag, {0, 0, 0});
    Frames(1);
    // From 2, a miss would give 0 and a kill 3, so an unchanged combo rules out both.
    CheckHeart::comboInt = 2;
    Tap({0, 0});
    EXPECT_TRUE(Exists(o)) << tag;
    EXPECT_EQ(CheckHeart::comboInt, 2) << tag;  // a body was found: not a miss
    EXPECT_TRUE(Corpses().empty()) << tag;
  }
}

TEST_F(TouchSmash, TimePickupAddsFiveSeconds) {
  CheckHeart::timerDefault = 12;
  SpawnKind(tags::kTime, {0, 0, 0});
  Frames(1);
  Tap({0, 0});
  EXPECT_EQ(CheckHeart::timerDefault, 17);
  EXPECT_EQ(audio.played.back(), "pickup");
  EXPECT_EQ(CountTagged(tags::kTime), 0);
}

// In "Level" a brain is skipped and a later probe may still kill; elsewhere it is picked up.
TEST_F(TouchSmash, BrainsArePickedUpOutsideLevelOnly) {
  const float d = handler().offset;
  // The brain lies on the first probe and the zombie on the second, so the zombie's death shows
  // that the search went on past the brain.
  eng::ObjectRef brain = &SpawnKind(tags::kBrain, {d, 0, 0}, {0.2f, 0.2f});
  SpawnKind(tags::kZombie, {-d, 0, 0}, {0.2f, 0.2f});
  Frames(1);
  Tap({0, 0});
  EXPECT_TRUE(Exists(brain));
  EXPECT_EQ(CountTagged(tags::kZombie), 0);
  EXPECT_EQ(IAPZombie::countBrainHit, 0);

  LoadPlayScene(scenes::kSurvival);
  IAPZombie::countBrainHit = 6;
  SpawnKind(tags::kBrain, {0, 0, 0});
  Frames(1);
  Tap({0, 0});
  EXPECT_EQ(CountTagged(tags::kBrain), 0);
  EXPECT_EQ(IAPZombie::countBrainHit, 7);
  EXPECT_EQ(prefs.GetInt(keys::kCountBrainHit, 0), 7);
  // The label shows the one brain picked up in this scene, not the running total of 7.
  EXPECT_EQ(handler().bonusTxt->text(), "1");
}

TEST_F(TouchSmash, ComboBadgesCountUpAndWrapAtTen) {
  for (int kill = 1; kill <= 12; ++kill) {
    SpawnKind(tags::kZombie, {0, 0, 0});
    Frames(1);
    Tap({0, 0});
    EXPECT_EQ(CheckHeart::comboInt, kill);
    if (kill == 1) {
      for (int i = 0; i < 10; ++i) EXPECT_FALSE(badge(i).activeSelf());
    }
    if (kill == 2 || kill == 10 || kill == 12) {
      // The badge is the combo's last digit while its text is the full number: kill 10 shows on
      // badge 0, and kill 12 takes badge 2 again and must replace its old "2".
      EXPECT_TRUE(badge(kill % 10).activeSelf()) << kill;
      EXPECT_EQ(badgeText(kill % 10), std::to_string(kill));
    }
  }
  Seconds(1.5f);
  for (int i = 0; i < 10; ++i)
    EXPECT_FALSE(badge(i).activeSelf()) << "badge " << i << " hides itself";
}

TEST_F(TouchSmash, BadgeSitsOverTheKill) {
  // A first kill shows no badge, so the combo starts at 1 and this kill uses badge 2.
  CheckHeart::comboInt = 1;
  SpawnKind(tags::kZombie, {1.5f, 2, 0});
  Frames(1);
  Tap({1.5f, 2});
  // The headless screen is the reference one: its pixels are canvas units.
  const eng::Vec3 s = engine.MainCamera()->WorldToScreenPoint({1.5f, 2, 0});
  // Canvas x is measured from the middle of the 720 wide screen, and y from 45% of its height. At
  // 128 pixels a unit the kill is at pixel (552, 896), which gives (192, 320). That is 64 pixels
  // above the kill, since the middle of the screen is at 640 and 45% is 576.
  Vec2 expected{s.x - 360, s.y - 0.45f * 1280};
  // Well to the right of the middle the badge shifts left, so here x goes from 192 to 112.
  if (expected.x > 100) expected.x -= 80;
  const Vec2 at = handler().combo[2]->anchoredPosition();
  EXPECT_NEAR(at.x, expected.x, 1e-3);
  EXPECT_NEAR(at.y, expected.y, 1e-3);
}

// A kill under the HUD or by an edge: the badge stays on screen and off every HUD piece, and
// moves no farther than that asks (a little higher would cover a piece or leave the screen).
TEST_F(TouchSmash, BadgeNearTheTopOrAnEdgeMovesOnlyAsFarAsItMust) {
  // A kill at height 4.8 is about 26 pixels below the top edge, so a badge centred 64 above it
  // would leave the screen and has to come down. The kill at x -2.7 is about 14 pixels from the
  // left edge and may only be moved sideways, so its height is still checked exactly.
  struct Case {
    Vec2 kill;
    bool under_hud;
  } cases[] = {{{-1.9f, 4.8f}, true},  // under the score, not the pause button
               {{0, 4.8f}, true},
               {{2.3f, 4.8f}, true},
               {{-2.7f, 0}, false},
               {{0, 0}, false}};
  // True when the rectangle lies wholly on the 720 by 1280 canvas and touches no HUD piece on
  // show. Hidden pieces do not count.
  auto clear = [&](eng::Rect r) {
    bool inside = r.min.x >= 0 && r.max().x <= 720 && r.min.y >= 0 && r.max().y <= 1280;
    for (const auto& piece : handler().hudKeepClear)
      if (piece->IsActiveAndEnabled() && r.Overlaps(piece->CanvasRect())) inside = false;
    return inside;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kill.x << ", " << c.kill.y);
    CheckHeart::comboInt = 1;
    SpawnKind(tags::kZombie, {c.kill.x, c.kill.y, 0});
    Frames(1);
    Tap(c.kill);
    const eng::Rect badge = handler().combo[2]->CanvasRect();
    const float over_kill = engine.MainCamera()->WorldToScreenPoint({c.kill.x, c.kill.y, 0}).y + 64;
    EXPECT_TRUE(clear(badge));
    if (c.under_hud) {
      eng::Rect higher = badge;
      // Eight pixels up must already break the rule, which shows the badge stopped at the first
      // free place below the obstacle.
      higher.min.y += 8;
      EXPECT_FALSE(clear(higher)) << "pushed farther down than the HUD asks";
      EXPECT_LT(badge.center().y, over_kill);
    } else {
      EXPECT_NEAR(badge.center().y, over_kill, 1e-3) << "over the kill";
    }
    // Waits until the badge has hidden itself, so it cannot push the next case's badge aside.
    Seconds(1.5f);
  }
  EXPECT_GE(handler().hudKeepClear.size(), 6u);  // hearts, score, label, wave bar, brains
}

// Kills in quick succession close together, in the open and under the HUD: no badge lies on
// another one still on show, and each stays on the screen.
TEST_F(TouchSmash, BadgesOfKillsCloseTogetherNeverStack) {
  for (float y : {0.0f, 4.8f}) {
    SCOPED_TRACE(y);
    // The four kills then use badges 2 to 5, four separate objects that are all on show together.
    CheckHeart::comboInt = 1;
    std::vector<eng::Rect> shown;
    for (float x : {-0.2f, 0.0f, 0.2f, 0.1f}) {
      SpawnKind(tags::kZombie, {x, y, 0});
      Frames(1);
      Tap({x, y});
      // After the tap the combo is also the index of the badge just shown. Its rectangle is kept
      // from that moment, for comparison with the later ones.
      shown.push_back(
          handler().combo[static_cast<std::size_t>(CheckHeart::comboInt)]->CanvasRect());
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_TRUE(shown[i].min.y >= 0 && shown[i].max().y <= 1280) << i;
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(shown[i].Overlaps(shown[j])) << i << " and " << j;
    }
    Seconds(1.5f);
  }
}

TEST_F(TouchSmash, NothingHappensOutsideThePlayingState) {
  play_state::Set(engine.FindWithTag(tags::kBGCanvas), play_state::kPaused);
  eng::ObjectRef zombie = &SpawnKind(tags::kZombie, {0, 0, 0});
  Frames(1);
  Tap({0, 0});
  EXPECT_TRUE(Exists(zombie));
}

TEST_F(TouchSmash, SoundsOffKeepsTheSourceDisabled) {
  // Set before the scene is loaded, so the handler starts up with sounds off.
  prefs.SetInt(keys::kBtbSoundInt, keys::kOff);
  LoadPlayScene(scenes::kLevel);
  SpawnKind(tags::kZombie, {0, 0, 0});
  Frames(1);
  Tap({0, 0});
  EXPECT_EQ(CountTagged(tags::kZombie), 0);
  for (const std::string& clip : audio.played) EXPECT_NE(clip.rfind("kill", 0), 0u) << clip;
  EXPECT_FALSE(handler().audiSour->enabled());
}

TEST_F(TouchSmash, EdgeMarkersSitJustOutsideTheScreen) {
  const float up = engine.FindWithTag(tags::kCheckUp)->position().y;
  const float down = engine.FindWithTag(tags::kCheckDown)->position().y;
  // The camera shows 10 units over 1280 pixels. The upper marker is 20 pixels beyond the edge, at
  // 5.15625, and the lower one 40 pixels beyond, at -5.3125.
  const float per_pixel = 10.0f / 1280;
  EXPECT_NEAR(up, 5 + 20 * per_pixel, 1e-4);
  EXPECT_NEAR(down, -5 - 40 * per_pixel, 1e-4);
}

// Works on a huge boss whose body is big enough to stay under the finger during the small drags
// below, while a drag to (2.5, 3) leaves it.
class HugeHold : public TouchSmash {
 protected:
  void SetUp() override {
    huge = &SpawnKind(tags::kHuge, {0, 0, 0}, {2, 2});
    Frames(1);
  }
  HugeBOSS& boss() { return *huge->GetComponent<HugeBOSS>(); }
  std::string animation() {
    return huge->GetComponent<eng::SkeletonAnimation>()->CurrentAnimation(0);
  }
  eng::ObjectRef huge;
};

TEST_F(HugeHold, RestingFingerHoldsAndLiftingReleases) {
  Press({0, 0});
  Frames(2);  // began, then stationary
  EXPECT_EQ(boss().speed, 0);
  EXPECT_TRUE(boss().animr->GetBool("isTouch"));
  EXPECT_EQ(animation(), "Hold");
  Lift({0, 0});
  Frames(1);
  // Let go, the boss runs at 1.8, faster than the 1.2 it has before a hold.
  EXPECT_FLOAT_EQ(boss().speed, 1.8f);
  EXPECT_FALSE(boss().animr->GetBool("isTouch"));
  EXPECT_EQ(animation(), "Run");
  EXPECT_TRUE(huge);
}

TEST_F(HugeHold, MovingNeitherHoldsNorReleases) {
  Press({0, 0});
  Frames(1);
  // Moved before the second frame, the finger has not rested yet, so the boss keeps its speed of
  // 1.2.
  Drag({0.2f, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(boss().speed, 1.2f);
  Frames(1);  // now resting
  // Once held, a small move on the body does not let the boss go; that takes a lift.
  Drag({0.3f, 0});
  Frames(1);
  EXPECT_EQ(boss().speed, 0);
  EXPECT_EQ(animation(), "Hold");
}

TEST_F(HugeHold, SlidingOffBeforeLiftingLeavesItStopped) {
  Press({0, 0});
  Frames(2);
  // The finger leaves the body before it lifts, so the lift finds no boss to release and the hold
  // stays in force.
  Drag({2.5f, 3});
  Frames(1);
  Lift({2.5f, 3});
  Frames(1);
  EXPECT_EQ(boss().speed, 0);
  EXPECT_EQ(animation(), "Hold");
}

}  // namespace
