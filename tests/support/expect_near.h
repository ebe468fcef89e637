// Compares two points coordinate by coordinate within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include "platform/math.h"

namespace tt_test {

inline void ExpectNear(eng::Vec3 actual, eng::Vec3 expected, double tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace tt_test
