#include "common/peak_limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace app {

PeakLimiter::PeakLimiter(int rate, double ceiling_db)
    : ceiling_(std::pow(10.0, ceiling_db / 20)),
      release_(1 - std::exp(-1 / (kRelease * rate))),
      wanted_(kLookahead, 1.0),
      smooth_(kLookahead, 1.0),
      delayed_(kLookahead, 0.0f) {}

// Every gain in the look ahead is at most what the coming peak needs, so their average is too
// when that peak leaves the delay.
float PeakLimiter::Run(float in) {
  const double level = std::abs(static_cast<double>(in));
  wanted_[at_] = level > ceiling_ ? ceiling_ / level : 1.0;
  const double lowest = *std::min_element(wanted_.begin(), wanted_.end());
  held_ = lowest < held_ ? lowest : held_ + (lowest - held_) * release_;
  smooth_[at_] = held_;
  delayed_[at_] = in;
  at_ = (at_ + 1) % kLookahead;
  const double gain = std::accumulate(smooth_.begin(), smooth_.end(), 0.0) / kLookahead;
  return static_cast<float>(delayed_[at_] * gain);  // the oldest sample of the look ahead
}

}  // namespace app
