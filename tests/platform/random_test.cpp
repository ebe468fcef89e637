/*
 * Checks the generator's whole and real draws: their bounds, their spread, their repeatability and
 * the scripted values that go ahead of generated ones. Tests that look at generated draws build
 * their own generators from fixed seeds, so each run sees the same numbers. Scripted whole and
 * real values are used up separately, each kind in the order given, so the order of the calls
 * matters.
 */
#include "platform/random.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace tt_platform_test {
namespace {

TEST(RandomTest, WholeRangeIncludesTheLowerBoundAndExcludesTheUpper) {
  struct Case {
    int a, b;
  };
  // The range 10 to 11 has room for 10 alone, and the last case is wider than an int can count.
  for (Case c : {Case{0, 4}, Case{-3, 2}, Case{10, 11}, Case{INT_MIN, INT_MAX}}) {
    SCOPED_TRACE(testing::Message() << c.a << " to " << c.b);
    eng::Random random(7);
    int low = INT_MAX, high = INT_MIN;
    for (int i = 0; i < 2000; ++i) {
      int v = random.Range(c.a, c.b);
      ASSERT_GE(v, c.a);
      ASSERT_LT(v, c.b);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    // The width is taken in long long because INT_MAX - INT_MIN overflows int. Only a narrow range
    // can be expected to reach both ends in 2000 draws: for -3 to 2 these are -3 and 1.
    if (static_cast<long long>(c.b) - c.a <= 8) {
      EXPECT_EQ(low, c.a);
      EXPECT_EQ(high, c.b - 1);
    }
  }
}

TEST(RandomTest, WholeRangeWithoutRoomGivesTheLowerBound) {
  eng::Random random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.Range(-1, -9), -1);
}

TEST(RandomTest, WholeDrawsAreEvenlySpread) {
  eng::Random random(11);
  int counts[4] = {};
  for (int i = 0; i < 8000; ++i) ++counts[random.Range(0, 4)];
  // 8000 draws over four values give 2000 each on average; the slack of 200 is about five standard
  // deviations.
  for (int count : counts) EXPECT_NEAR(count, 2000, 200);
}

TEST(RandomTest, RealRangeStaysWithinBothBounds) {
  eng::Random random(5);
  float low = 10, high = -10;
  for (int i = 0; i < 5000; ++i) {
    float v = random.Range(-1.5f, 2.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // The range is 4 wide, so about 125 of the 5000 draws fall in each outer tenth.
  EXPECT_LT(low, -1.4f);
  EXPECT_GT(high, 2.4f);
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SameSeedGivesTheSameDrawsAndOtherSeedsOtherDraws) {
  auto draws = [](std::uint64_t seed) {
    eng::Random random(seed);
    std::vector<float> out;
    out.reserve(20);
    for (int i = 0; i < 20; ++i) out.push_back(random.Range(0, 1000) + random.Range(0.0f, 1.0f));
    return out;
  };
  EXPECT_EQ(draws(42), draws(42));
  EXPECT_NE(draws(42), draws(43));

  // The draw before Seed moves the generator on, so matching a fresh one shows that Seed starts
  // the sequence over.
  eng::Random reseeded(9);
  reseeded.Range(0, 10);
  reseeded.Seed(42);
  eng::Random fresh(42);
  EXPECT_EQ(reseeded.Range(0, 1000000), fresh.Range(0, 1000000));
}

TEST(RandomTest, ScriptedDrawsComeFirstThenTheGeneratorGoesOnUntouched) {
  eng::Random scripted(8), plain(8);
  scripted.ScriptInts({3, 4});
  scripted.ScriptFloats({0.25f});
  EXPECT_EQ(scripted.Range(0, 5), 3);
  EXPECT_FLOAT_EQ(scripted.Range(0.0f, 10.0f), 0.25f);
  EXPECT_EQ(scripted.Range(0, 5), 4);
  // `plain` has drawn nothing yet, so the two agree only if the three scripted draws left the
  // generator's state alone.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(scripted.Range(0, 1000), plain.Range(0, 1000));

  scripted.ScriptInts({1});
  scripted.Seed(8);  // a new seed drops what was scripted
  eng::Random again(8);
  EXPECT_EQ(scripted.Range(0, 1000), again.Range(0, 1000));
}

// A script the draw could never give fails the test that wrote it (the value is still given);
// the ends of each range are its own.
TEST(RandomTest, ScriptedDrawOutsideItsRangeFailsTheTest) {
  eng::Random r;
  r.ScriptInts({5, -1, 4});
  // The macro wants exactly one failure, so the inner EXPECT_EQ has to pass: the 5 is reported and
  // still returned.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(r.Range(0, 5), 5), "a scripted draw of 5 lies outside [0, 5)");
  EXPECT_NONFATAL_FAILURE(r.Range(0, 5), "a scripted draw of -1");
  EXPECT_NONFATAL_FAILURE(r.Range(3, 3), "a scripted draw of 4 lies outside [3, 3)");
  r.ScriptFloats({1.5f, -1.5f});
  EXPECT_NONFATAL_FAILURE(r.Range(0.0f, 1.0f), "a scripted draw of 1.5");
  EXPECT_NONFATAL_FAILURE(r.Range(1.0f, -1.0f), "a scripted draw of -1.5");

  // These entries all fit their ranges, so none may raise a failure. Real ranges admit both ends,
  // also with the bounds reversed as in 1 to -1.
  r.ScriptInts({0, 4, 3, 7});
  r.ScriptFloats({0.0f, 1.0f, -1.0f});
  EXPECT_EQ(r.Range(0, 5), 0);
  EXPECT_EQ(r.Range(0, 5), 4);
  EXPECT_EQ(r.Range(3, 3), 3);  // equal bounds give the lower one
  EXPECT_EQ(r.Range(7, 2), 7);
  EXPECT_EQ(r.Range(0.0f, 1.0f), 0.0f);
  EXPECT_EQ(r.Range(0.0f, 1.0f), 1.0f);
  EXPECT_EQ(r.Range(1.0f, -1.0f), -1.0f);
}

}  // namespace
}  // namespace tt_platform_test
