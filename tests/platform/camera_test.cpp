/*
 * Checks how a camera turns points between screen pixels, the viewport and the world, and which
 * camera counts as the main one. The fixture tags one camera and sets it ten units back; its tests
 * then move it or switch it off and ask again. The last two tests build their own engine on a
 * device of another screen size.
 */
#include "platform/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/probe.h"
#include "support/expect_near.h"

namespace tt_platform_test {
namespace {

using eng::Vec3;

constexpr double kNear = 1e-3;

// The game's camera: orthographic size 5 on the 720 by 1280 headless screen, ten units back.
class CameraTest : public EngineTest {
 protected:
  CameraTest()
      : object(engine.CreateObject("Main Camera")), camera(object.AddComponent<eng::Camera>()) {
    object.SetTag("MainCamera");
    object.SetPosition({0, 0, -10});
  }
  static constexpr float kHalfWidth = 5.0f * 720 / 1280;  // 2.8125
  // Stays declared before camera: members are initialised in declaration order, and camera is
  // added to this object.
  eng::GameObject& object;
  eng::Camera& camera;
};

TEST_F(CameraTest, MainCameraIsTheActiveOneTaggedSo) {
  EXPECT_EQ(engine.MainCamera(), &camera);
  camera.SetEnabled(false);
  EXPECT_EQ(engine.MainCamera(), nullptr);
  EXPECT_FLOAT_EQ(camera.aspect(), 0.5625f);
  EXPECT_FLOAT_EQ(camera.halfWidth(), kHalfWidth);
}

struct Point {
  Vec3 screen;
  Vec3 viewport;
  Vec3 world;
};

TEST_F(CameraTest, ScreenViewportAndWorldAgree) {
  object.SetPosition({1, 2, -10});
  // A point's z is its distance from the camera, so 10 lands on world z 0. In the last row, pixel
  // -72 of 720 is viewport -0.1, or 1.2 half widths left of the centre at x 1: points off the
  // screen are not clamped.
  const Point points[] = {
      {{0, 0, 10}, {0, 0, 10}, {1 - kHalfWidth, -3, 0}},
      {{720, 1280, 10}, {1, 1, 10}, {1 + kHalfWidth, 7, 0}},
      {{360, 640, 10}, {0.5f, 0.5f, 10}, {1, 2, 0}},
      {{180, 960, 0}, {0.25f, 0.75f, 0}, {1 - kHalfWidth / 2, 4.5f, -10}},
      {{-72, 1408, 10}, {-0.1f, 1.1f, 10}, {1 - 1.2f * kHalfWidth, 8, 0}},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(testing::Message() << "screen " << p.screen.x << ", " << p.screen.y);
    tt_test::ExpectNear(camera.ScreenToWorldPoint(p.screen), p.world, kNear);
    tt_test::ExpectNear(camera.WorldToScreenPoint(p.world), p.screen, kNear);
    tt_test::ExpectNear(camera.ViewportToWorldPoint(p.viewport), p.world, kNear);
    tt_test::ExpectNear(camera.WorldToViewportPoint(p.world), p.viewport, kNear);
  }
}

TEST(CameraScreenTest, OtherScreenSizesWidenOrNarrowTheView) {
  eng::HeadlessDevice device;
  device.screen = {1280, 720};
  eng::Engine engine({.device = &device});
  auto& camera = engine.CreateObject("camera").AddComponent<eng::Camera>();
  tt_test::ExpectNear(camera.ScreenToWorldPoint({1280, 720, 0}), {5.0f * 1280 / 720, 5, 0}, kNear);
}

TEST(CameraScreenTest, ScreenOfNoSizeStillGivesFinitePoints) {
  eng::HeadlessDevice device;
  device.screen = {0, 0};
  eng::Engine engine({.device = &device});
  auto& camera = engine.CreateObject("camera").AddComponent<eng::Camera>();
  // Width over height is 0 / 0 here; only finiteness is checked, not where the points land.
  const eng::Vec3 world = camera.ScreenToWorldPoint({300, 300, 0});
  EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
  const eng::Vec3 screen = camera.WorldToScreenPoint({1, 1, 0});
  EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
}

}  // namespace
}  // namespace tt_platform_test
