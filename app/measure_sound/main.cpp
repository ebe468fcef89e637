// Measures the game's sound: renders every clip and the scripted mixes to WAVE files in the
// folder given, and prints for each its length, peaks and loudness (the loudest 400 ms,
// K-weighted), the loudness lost on a small speaker (nothing under 400 Hz), and how many samples
// reach full scale; then the loudness of each kind of clip.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/loudness.h"
#include "common/scripted_mixes.h"
#include "common/sound_bank.h"

namespace {

constexpr int kRate = 44100;

// The text is both a column of the report and the key by which main groups the loudness values, so
// two categories sharing a text would be averaged together.
const char* CategoryName(app::Category c) {
  switch (c) {
    case app::Category::kKill:
      return "kills";
    case app::Category::kMonster:
      return "monsters";
    case app::Category::kItem:
      return "items";
    case app::Category::kCue:
      return "cues";
    case app::Category::kJingle:
      return "jingles";
    case app::Category::kUi:
      return "UI";
    case app::Category::kMusic:
      return "music";
    case app::Category::kNone:
      break;
  }
  return "-";
}

// What a phone's speaker leaves: a second-order high-pass at 400 Hz.
std::vector<float> SmallSpeaker(std::vector<float> x) {
  // The bilinear transform's frequency term, about 0.0285 here; the tangent puts the corner at
  // exactly 400 Hz despite the transform's warping.
  const double k = std::tan(M_PI * 400 / kRate);
  const double n = 1 / (1 + M_SQRT2 * k + k * k);
  const double a1 = 2 * (k * k - 1) * n, a2 = (1 - M_SQRT2 * k + k * k) * n;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (float& s : x) {
    // The input weights n, -2n and n add up to zero, so a constant offset is removed entirely.
    const double y = n * s - 2 * n * x1 + n * x2 - a1 * y1 - a2 * y2;
    // The older values move first, and x1 must take s before the output overwrites it.
    x2 = x1;
    x1 = s;
    y2 = y1;
    y1 = y;
    s = static_cast<float>(y);
  }
  return x;
}

int Clipped(const std::vector<float>& x) {
  int n = 0;
  // The largest positive 16-bit sample becomes 32767/32768 as a float, so a test against 1.0 would
  // miss positive peaks.
  for (float s : x) n += std::abs(s) >= 32767.0f / 32768 ? 1 : 0;
  return n;
}

app::Pcm ToPcm(const std::vector<float>& x) {
  app::Pcm pcm;
  // Clamping comes before scaling so that a value beyond full scale cannot wrap around in 16 bits.
  // 1.0 becomes 32767 and -1.0 becomes -32767.
  for (float s : x)
    pcm.samples.push_back(
        static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
  return pcm;
}

double Report(const std::string& name, const char* kind, const std::vector<float>& x,
              const std::string& folder) {
  const double loudness = app::MomentaryMaxLufs(x, kRate);
  std::printf("%-16s %-9s %6.2f s %7.2f dBFS %7.2f dBTP %7.2f LUFS %6.1f LU %6d\n", name.c_str(),
              kind, static_cast<double>(x.size()) / kRate, app::SamplePeakDb(x), app::TruePeakDb(x),
              loudness, app::MomentaryMaxLufs(SmallSpeaker(x), kRate) - loudness, Clipped(x));
  std::string file = name;
  for (char& c : file)
    if (c == ' ') c = '_';
  std::ofstream(folder + "/" + file + ".wav", std::ios::binary) << app::ToWav(ToPcm(x));
  return loudness;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER   (writes a WAVE file a clip and a mix there)\n",
                 argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  // The widths include the units Report prints: 7 characters of number and " dBFS" make 12.
  std::printf("%-16s %-9s %8s %12s %12s %12s %9s %6s\n", "clip", "kind", "length", "peak",
              "true peak", "loudest", "phone", "full");
  std::map<std::string, std::vector<double>> kinds;
  for (std::string_view name : app::ClipNames()) {
    const app::Pcm pcm = app::Synthesize(name);
    std::vector<float> x;
    // Dividing by 32768 maps the samples to -1.0 up to just under 1.0.
    for (std::int16_t s : pcm.samples) x.push_back(static_cast<float>(s) / 32768);
    const char* kind = CategoryName(app::CategoryOf(name));
    kinds[kind].push_back(Report(std::string(name), kind, x, folder));
  }
  std::printf("\n");
  // The returned loudness is dropped, so the mixes stay out of the table of kinds.
  for (const app::MixScript& script : app::ScriptedMixes())
    Report(std::string(script.name), "mix", app::RenderMix(script), folder);
  std::printf("\n%-9s %8s %8s %8s\n", "kind", "mean", "lowest", "highest");
  // The map yields the kinds in byte order, with "UI" ahead of the lowercase names. An entry
  // exists only once a value was pushed into it, so the division by the size below is never by
  // zero.
  for (const auto& [kind, values] : kinds) {
    double sum = 0, low = 1e9, high = -1e9;
    for (double v : values) {
      sum += v;
      low = std::min(low, v);
      high = std::max(high, v);
    }
    std::printf("%-9s %8.2f %8.2f %8.2f\n", kind.c_str(), sum / values.size(), low, high);
  }
  return 0;
}
