// The one random source of the game: whole numbers over [a, b) and reals over [a, b].
// Seeded at start; the same seed gives the same draws on every platform. Tests can script draws.
#pragma once

#include <cstdint>
#include <deque>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  // A whole number from a (included) to b (excluded); equal bounds, or a lower bound above the
  // upper one, give a.
  int Range(int a, int b);
  // A real number from a to b, both included.
  float Range(float a, float b);

  // The next draws of each form return these values, in order, before the generator resumes.
  // A scripted value the draw could never give (outside its range) is logged as an error, which
  // fails the test that scripted it.
  void ScriptInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
  void ScriptFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }

 private:
  std::uint32_t Next();

  std::uint64_t state_ = 0;
  std::deque<int> ints_;
  std::deque<float> floats_;
};

}  // namespace eng
