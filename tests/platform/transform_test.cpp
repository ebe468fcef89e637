/*
 * Checks how an object's world position, rotation and scale follow from its own local values and
 * those of its parents, and what changing the parent does to them. The fixture's parent is moved,
 * turned and scaled at once, so a step left out or done in the wrong order shows up in the
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/probe.h"
#include "support/expect_near.h"

namespace tt_platform_test {
namespace {

using eng::Vec3;

constexpr double kNear = 1e-4;

class TransformTest : public EngineTest {
 protected:
  // A parent at (1, 2) turned 90 degrees and scaled by 2, with a child one unit along its x.
  TransformTest()
      : parent(engine.CreateObject("parent")), child(engine.CreateObject("child", &parent)) {
    parent.SetLocalPosition({1, 2, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalRotation(10);
  }
  eng::GameObject& parent;
  eng::GameObject& child;
};

TEST_F(TransformTest, WorldValuesComeThroughTheParents) {
  // The child's (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2), then moved by (1, 2) to
  // (1, 4).
  tt_test::ExpectNear(child.position(), {1, 4, 0}, kNear);
  EXPECT_FLOAT_EQ(child.rotation(), 100);
  tt_test::ExpectNear(child.lossyScale(), {2, 2, 1}, kNear);

  eng::GameObject& grandchild = engine.CreateObject("grandchild", &child);
  grandchild.SetLocalScale({0.5f, 3, 1});
  grandchild.SetLocalPosition({0, 1, 0});  // child's y points along world -x, turned 10 more
  float r = 100 * eng::kDegToRad;
  // A y axis turned by r points along (-sin r, cos r); the parent's scale makes the step 2 long,
  // starting from the child at (1, 4).
  tt_test::ExpectNear(grandchild.position(), {1 - 2 * std::sin(r), 4 + 2 * std::cos(r), 0}, kNear);
  tt_test::ExpectNear(grandchild.lossyScale(), {1, 6, 1}, kNear);
}

TEST_F(TransformTest, SettingWorldValuesUnderAParentKeepsThemInTheWorld) {
  child.SetPosition({-3, 5, 0});
  child.SetRotation(45);
  tt_test::ExpectNear(child.position(), {-3, 5, 0}, kNear);
  EXPECT_FLOAT_EQ(child.rotation(), 45);
  // Undoing the parent in reverse: (-3, 5) less (1, 2) is (-4, 3), turned back 90 degrees it is
  // (3, 4), and halved (1.5, 2).
  tt_test::ExpectNear(child.localPosition(), {1.5f, 2, 0}, kNear);
  tt_test::ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({0.3f, -7, 2})),
                      {0.3f, -7, 2}, kNear);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceOnlyWhenAsked) {
  eng::GameObject& other = engine.CreateObject("other");
  other.SetLocalPosition({10, 0, 0});

  child.SetParent(&other, true);
  tt_test::ExpectNear(child.position(), {1, 4, 0}, kNear);
  EXPECT_FLOAT_EQ(child.rotation(), 100);
  EXPECT_EQ(parent.childCount(), 0u);
  ASSERT_EQ(other.childCount(), 1u);

  // Without keeping the world place the local values stay as they are, and with no parent they are
  // the world values.
  child.SetParent(nullptr, false);
  tt_test::ExpectNear(child.position(), child.localPosition(), kNear);
  EXPECT_EQ(other.childCount(), 0u);
}

TEST_F(TransformTest, AnObjectNeverGoesUnderItsOwnDescendant) {
  // Obeying this would close a loop of parents, so the call must leave both links as they were.
  parent.SetParent(&child);
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_EQ(child.parent(), &parent);
}

}  // namespace
}  // namespace tt_platform_test
