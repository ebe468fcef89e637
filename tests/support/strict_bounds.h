// The eight edge cases of a monster's strict bounds: on each bound it stays, just past it it goes.
#pragma once

#include <vector>

#include "platform/math.h"

namespace tt_test {

struct BoundCase {
  eng::Vec3 at;
  bool stays;
};

inline std::vector<BoundCase> StrictBoundCases(float pos, float posX, float posY) {
  constexpr float kPast = 0.01f;
  return {
      {{0, pos, 0}, true},           {{0, pos - kPast, 0}, false},   {{0, posY, 0}, true},
      {{0, posY + kPast, 0}, false}, {{posX, 0, 0}, true},           {{posX + kPast, 0, 0}, false},
      {{-posX, 0, 0}, true},         {{-posX - kPast, 0, 0}, false},
  };
}

}  // namespace tt_test
