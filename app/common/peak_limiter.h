// Holds a mono signal under a ceiling without clipping it: the gain comes down over a short look
// ahead, so it is already low when a peak arrives, and comes back up slowly after.
#pragma once

#include <vector>

namespace app {

class PeakLimiter {
 public:
  PeakLimiter(int rate, double ceiling_db);

  // Takes one sample and gives the one that came in kLookahead samples before it, limited.
  float Run(float in);

  static constexpr int kLookahead = 64;     // 1.5 ms at 44.1 kHz
  static constexpr double kRelease = 0.08;  // seconds to come most of the way back

 private:
  double ceiling_;
  double release_;
  double held_ = 1;  // the gain after the release
  int at_ = 0;
  std::vector<double> wanted_;  // the gain each sample of the look ahead needs
  std::vector<double> smooth_;  // the released gains, averaged into the one applied
  std::vector<float> delayed_;  // the samples of the look ahead
};

}  // namespace app
