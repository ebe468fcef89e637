// The monsters killed since the count was last cleared, by kind tag. Every kill of a monster
// (by touch, by holding the huge boss, by an item) is counted here; the headless runner reports
// the count.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/shared_values.h"

class KillCount {
 public:
  static inline std::map<std::string, int, std::less<>> byKind;

  // Counts one kill of `kind`; tags that are not monster kinds (a pickup) are not counted.
  static void Add(std::string_view kind);
};

inline const SharedValues kKillCountValues{{"KillCount::byKind", KillCount::byKind, kHashed}};
