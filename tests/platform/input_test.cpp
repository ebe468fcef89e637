/*
 * Feeds finger and back-key events into an `eng::Input` and checks what each frame then shows of
 * them. Events are given between frames; `Step` begins the next frame and copies its touches into
 * `Seen` values, which the tests compare whole or field by field. The order matters: an event
 * shows only after the `BeginFrame` that follows it. Each test makes its own `Input`, so no finger
 * or setting carries over.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tt_platform_test {
namespace {

using eng::TouchPhase;
using eng::Vec2;

struct Seen {
  int finger;
  TouchPhase phase;
  Vec2 position;
  Vec2 delta;
  friend bool operator==(const Seen&, const Seen&) = default;
  // GoogleTest prints a failed comparison through this operator; without it a mismatch would show
  // as raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "finger " << s.finger << " phase " << static_cast<int>(s.phase) << " at ("
               << s.position.x << ", " << s.position.y << ") delta (" << s.delta.x << ", "
               << s.delta.y << ")";
  }
};

// Steps the input one frame and lists its touches.
std::vector<Seen> Step(eng::Input& input) {
  input.BeginFrame();
  std::vector<Seen> seen;
  for (int i = 0; i < input.touchCount(); ++i) {
    const eng::Touch& t = input.GetTouch(i);
    seen.push_back({t.fingerId, t.phase, t.position, t.deltaPosition});
  }
  return seen;
}

using Touches = std::vector<Seen>;

TEST(InputTest, FingerGoesThroughBeganMovedStationaryEnded) {
  eng::Input input;
  EXPECT_EQ(Step(input), Touches{});
  input.FingerDown(3, {100, 200});
  EXPECT_EQ(Step(input), (Touches{{3, TouchPhase::Began, {100, 200}, {0, 0}}}));
  EXPECT_EQ(Step(input), (Touches{{3, TouchPhase::Stationary, {100, 200}, {0, 0}}}));
  input.FingerMove(3, {110, 190});
  input.FingerMove(3, {130, 180});  // moves within a frame are one step
  // The delta runs from the place seen in the frame before, not from the last move: 130 - 100 = 30
  // and 180 - 200 = -20.
  EXPECT_EQ(Step(input), (Touches{{3, TouchPhase::Moved, {130, 180}, {30, -20}}}));
  input.FingerUp(3, {131, 180});
  EXPECT_EQ(Step(input), (Touches{{3, TouchPhase::Ended, {131, 180}, {1, 0}}}));
  EXPECT_EQ(Step(input), Touches{});
}

TEST(InputTest, PressAndLiftInOneFrameAreSeenOverTwoFrames) {
  eng::Input input;
  input.FingerDown(0, {10, 10});
  input.FingerUp(0, {10, 10});
  input.FingerDown(0, {50, 60});  // a second tap of the same finger follows
  input.FingerUp(0, {50, 60});
  // The four events come within one frame but show one phase a frame, so a quick tap is not lost
  // and the second press waits for the first to end.
  const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                 TouchPhase::Ended};
  for (TouchPhase phase : expected) {
    Touches seen = Step(input);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].phase, phase);
  }
  EXPECT_EQ(Step(input), Touches{});
}

TEST(InputTest, TouchesComeInTheOrderTheirFingersWentDown) {
  eng::Input input;
  input.FingerDown(7, {1, 1});
  input.FingerDown(2, {2, 2});
  Touches seen = Step(input);
  ASSERT_EQ(seen.size(), 2u);
  // The ids go down as 7, then 2, so a list sorted by id would fail here.
  EXPECT_EQ(seen[0].finger, 7);
  EXPECT_EQ(seen[1].finger, 2);
}

TEST(InputTest, WithMultiTouchOffASecondFingerIsIgnoredForItsWholePress) {
  eng::Input input;
  input.SetMultiTouchEnabled(false);
  input.FingerDown(0, {1, 1});
  input.FingerDown(1, {2, 2});
  EXPECT_EQ(Step(input), (Touches{{0, TouchPhase::Began, {1, 1}, {0, 0}}}));
  // Finger 1 went down while finger 0 held the screen. Neither its move nor the lift of finger 0
  // brings it in; it has to go down anew.
  input.FingerMove(1, {3, 3});
  input.FingerUp(0, {1, 1});
  EXPECT_EQ(Step(input), (Touches{{0, TouchPhase::Ended, {1, 1}, {0, 0}}}));
  input.FingerUp(1, {3, 3});
  EXPECT_EQ(Step(input), Touches{});
  input.FingerDown(1, {4, 4});  // the screen is free again
  EXPECT_EQ(Step(input), (Touches{{1, TouchPhase::Began, {4, 4}, {0, 0}}}));
}

// Far-off positions are held near the screen and positions that are not numbers are dropped,
// so nothing wild reaches the world or the physics.
TEST(InputTest, WildPositionsAreHeldOrDropped) {
  constexpr float kFar = eng::Input::kFarthest;
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  eng::Input input;
  input.FingerDown(0, {1e12f, -inf});
  // One coordinate that is not a number drops the whole press.
  input.FingerDown(1, {nan, 5});
  EXPECT_EQ(Step(input), (Touches{{0, TouchPhase::Began, {kFar, -kFar}, {0, 0}}}));
  input.FingerMove(0, {nan, nan});
  input.FingerMove(0, {3, -1e30f});
  // y was held at -kFar in both frames, so its delta is 0.
  EXPECT_EQ(Step(input), (Touches{{0, TouchPhase::Moved, {3, -kFar}, {3 - kFar, 0}}}));
  // The bad position is dropped whole, so x stays 3 and not 5, yet the lift itself still counts.
  input.FingerUp(0, {5, nan});
  EXPECT_EQ(Step(input), (Touches{{0, TouchPhase::Ended, {3, -kFar}, {0, 0}}}));
}

TEST(InputTest, BackKeyIsSeenInExactlyOneFrame) {
  eng::Input input;
  input.PressBack();
  EXPECT_FALSE(input.BackPressed());
  input.BeginFrame();
  EXPECT_TRUE(input.BackPressed());
  input.BeginFrame();
  EXPECT_FALSE(input.BackPressed());
}

}  // namespace
}  // namespace tt_platform_test
