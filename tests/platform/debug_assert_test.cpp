// The engine's debug assertions: on in debug builds and the sanitizer build, where a broken
// invariant stops the program saying which; compiled out of release builds.
#include "platform/debug_assert.h"

#include <gtest/gtest.h>

#include "probe.h"

namespace tt_platform_test {
namespace {

TEST(DebugAssert, ReleaseBuildsDoNotEvenEvaluateTheCondition) {
  if (TT_DEBUG_CHECKS) GTEST_SKIP() << "the checks are on in this build";
  int evaluated = 0;
  const auto broken = [&] {
    ++evaluated;
    return false;
  };
  TT_ASSERT(broken(), "the test's check");
  EXPECT_EQ(evaluated, 0);
}

#if GTEST_HAS_DEATH_TEST
TEST(DebugAssert, ABrokenCheckStopsTheProgramSayingWhichAndWhere) {
  if (!TT_DEBUG_CHECKS) GTEST_SKIP() << "the checks are compiled out of this build";
  const bool broken = false;
  EXPECT_DEATH(TT_ASSERT(broken, "the test's check"),
               "broken engine invariant: the test's check \\(broken\\) at .*:[0-9]+");
}

using DebugAssertEngine = EngineTest;

TEST_F(DebugAssertEngine, AFrameRunFromInsideAFrameIsCaught) {
  if (!TT_DEBUG_CHECKS) GTEST_SKIP() << "the checks are compiled out of this build";
  Probe& probe = Probed("runner", false);
  Frames();
  probe.onFrame = [this] { engine.RunFrame(kFrame); };
  EXPECT_DEATH(Frames(), "broken engine invariant: a frame runs only between frames");
}
#endif

}  // namespace
}  // namespace tt_platform_test
