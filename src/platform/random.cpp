/*
 * Draws come from one 64-bit state, but each Range form first empties its own queue of scripted
 * values, which leaves that state untouched.
 */
#include "platform/random.h"

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace eng {
namespace {

template <class T>
void LogScriptedMiss(T value, T a, T b, const char* open_end) {
  Log::Error("a scripted draw of " + std::to_string(value) + " lies outside [" + std::to_string(a) +
             ", " + std::to_string(b) + open_end);
}

}  // namespace

// Scripted draws still waiting are dropped too, so script after seeding.
void Random::Seed(std::uint64_t seed) {
  state_ = seed;
  ints_.clear();
  floats_.clear();
}

// splitmix64, folded to 32 bits: small, fast and identical everywhere.
std::uint32_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::Range(int a, int b) {
  if (!ints_.empty()) {
    const int v = ints_.front();
    ints_.pop_front();
    if (b <= a ? v != a : v < a || v >= b) LogScriptedMiss(v, a, b, ")");
    return v;
  }
  // Returns before Next(), so an empty range uses up no draw.
  if (b <= a) return a;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // The product's high half scales the draw: span 6 and a draw of 0x80000000 give a + 3.
  return static_cast<int>(a + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Random::Range(float a, float b) {
  if (!floats_.empty()) {
    const float v = floats_.front();
    floats_.pop_front();
    if (v < std::min(a, b) || v > std::max(a, b)) LogScriptedMiss(v, a, b, "]");
    return v;
  }
  constexpr float kTop = 16777215.0f;  // 2^24 - 1: both ends reachable
  // 24 bits fit a float exactly, so t runs from 0 to 1.
  float t = static_cast<float>(Next() >> 8) / kTop;
  return a + (b - a) * t;
}

}  // namespace eng
