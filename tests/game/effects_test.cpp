// The short-lived effects: timed removal, the fading corpse, the spinner.
#include "monsters/destroy_basic.h"
#include "monsters/destroy_object.h"
#include "monsters/rotate_c.h"
#include "platform/sprite.h"
#include "support/play_fixture.h"

namespace {

// Each test puts one effect on a bare object, runs whole frames and checks the object's color, its
// rotation or, through a reference that turns false on removal, whether it still exists.
class Effects : public tt_test::PlayFixture {};

TEST_F(Effects, FadingCorpseIsClearAfterAHundredFramesAndGoesAtItsTime) {
  eng::GameObject& corpse = engine.CreateObject("corpse");
  auto& picture = corpse.AddComponent<eng::SpriteRenderer>();
  auto& fade = corpse.AddComponent<DestroyObject>();
  fade.timer = 3;
  eng::ObjectRef ref = &corpse;
  Frames(100);
  // The fade goes by frames: the first takes nothing, then 99 steps of 0.01 leave 0.01, and one
  // more clears it.
  EXPECT_NEAR(picture.color.a, 0.01f, 1e-4);
  EXPECT_EQ(picture.color.r, 1);
  Frames(1);
  EXPECT_NEAR(picture.color.a, 0, 1e-4);
  Frames(75);  // 2.93 s since its first frame
  EXPECT_TRUE(ref);
  Frames(5);
  EXPECT_FALSE(ref);
}

TEST_F(Effects, TimedRemovalWithoutFading) {
  eng::GameObject& splash = engine.CreateObject("splash");
  splash.AddComponent<DestroyBasic>().timer = 0.5f;
  eng::ObjectRef ref = &splash;
  // 28 frames are 0.47 s and 32 are 0.53 s, on either side of the timer.
  Frames(28);
  EXPECT_TRUE(ref);
  Frames(4);
  EXPECT_FALSE(ref);
}

TEST_F(Effects, SpinnerTurnsBySpeedPerSecondEitherWay) {
  for (float speed : {90.0f, -90.0f}) {
    eng::GameObject& spinner = engine.CreateObject("spinner");
    spinner.AddComponent<RotateC>().speed = speed;
    Frames(1);
    // Measured after the first frame, so exactly 60 frames, one second, are compared.
    const float start = spinner.rotation();
    Frames(60);
    EXPECT_NEAR(spinner.rotation() - start, speed, 0.01f);
  }
}

}  // namespace
