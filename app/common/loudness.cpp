#include "common/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace app {
namespace {

// A second-order filter section, direct form I.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double Run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two stages of the K weighting (a high shelf for the head, a high-pass below 40 Hz), made
// for any sample rate from the analogue designs of the standard.
Biquad Shelf(int rate) {
  const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
  const double q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
  const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
  const double q = 0.5003270373238773;
  const double a0 = 1 + k / q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double Db(double amplitude) {
  return amplitude > 0 ? 20 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

}  // namespace

double MomentaryMaxLufs(const std::vector<float>& samples, int rate) {
  const auto window = static_cast<std::size_t>(rate * 4 / 10);
  Biquad shelf = Shelf(rate);
  Biquad high_pass = HighPass(rate);
  // Running sums of the weighted power; the clip is followed by a window of silence so that its
  // end rings out and a short clip fits a window whole.
  std::vector<double> sum(samples.size() + window + 1, 0.0);
  for (std::size_t i = 0; i + 1 < sum.size(); ++i) {
    const double x = i < samples.size() ? samples[i] : 0.0;
    const double z = high_pass.Run(shelf.Run(x));
    sum[i + 1] = sum[i] + z * z;
  }
  double loudest = 0;
  for (std::size_t end = window; end < sum.size(); end += rate / 1000)
    loudest = std::max(loudest, (sum[end] - sum[end - window]) / static_cast<double>(window));
  return loudest > 0 ? -0.691 + 10 * std::log10(loudest) : -std::numeric_limits<double>::infinity();
}

// The interpolator's taps: each of the three points between two samples from a windowed sinc of
// 12 taps a side.
constexpr int kPhases = 4;
constexpr int kTaps = 12;
struct Taps {
  double at[kPhases][2 * kTaps] = {};
  Taps() {
    for (int p = 1; p < kPhases; ++p) {
      for (int t = 0; t < 2 * kTaps; ++t) {
        const double x = (t - kTaps + 1) - static_cast<double>(p) / kPhases;
        const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        const double hann = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kTaps);
        at[p][t] = sinc * hann;
      }
    }
  }
};

double TruePeakDb(const std::vector<float>& samples) {
  const Taps taps;
  const auto n = static_cast<long>(samples.size());
  const float* s = samples.data();
  double peak = 0;
  for (long i = 0; i < n; ++i) {
    peak = std::max(peak, static_cast<double>(std::abs(s[i])));
    double v[kPhases] = {};
    const long from = i - kTaps + 1;
    if (from >= 0 && from + static_cast<long>(2 * kTaps) <= n) {
      // Away from the ends every tap has its sample: the phases summed side by side.
      for (int t = 0; t < 2 * kTaps; ++t)
        for (int p = 1; p < kPhases; ++p) v[p] += taps.at[p][t] * s[from + t];
    } else {
      for (int t = 0; t < 2 * kTaps; ++t)
        if (from + t >= 0 && from + t < n)
          for (int p = 1; p < kPhases; ++p) v[p] += taps.at[p][t] * s[from + t];
    }
    for (int p = 1; p < kPhases; ++p) peak = std::max(peak, std::abs(v[p]));
  }
  return Db(peak);
}

double TruePeakBoundDb(const std::vector<float>& samples) {
  static const double gain = [] {
    const Taps taps;
    double most = 1;
    for (int p = 1; p < kPhases; ++p) {
      double sum = 0;
      for (double tap : taps.at[p]) sum += std::abs(tap);
      most = std::max(most, sum);
    }
    return most * (1 + 1e-9);  // over the rounding of any sum of the taps
  }();
  return SamplePeakDb(samples) + Db(gain);
}

double SamplePeakDb(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return Db(peak);
}

}  // namespace app
