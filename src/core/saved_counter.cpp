/*
 * Both functions share one clamped sum, so saved and unsaved counts stop at the same limits.
 */
#include "core/saved_counter.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int SaturatingAdd(int value, int amount) {
  constexpr std::int64_t kLow = std::numeric_limits<int>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<int>::max();
  // The sum is formed in 64 bits because int overflow is undefined: 2147483647 + 1 becomes
  // 2147483648, then clamps to 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  return static_cast<int>(std::clamp(sum, kLow, kHigh));
}

int CountUp(eng::Prefs& prefs, std::string_view key, int amount) {
  const int value = SaturatingAdd(prefs.GetInt(key, 0), amount);
  prefs.SetInt(key, value);
  return value;
}
