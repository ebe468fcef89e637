#include "common/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/loudness.h"
#include "waves/grid_spawner.h"

namespace tt_app_test {
namespace {

// Every clip the game plays, with the length it should have.
struct ClipCase {
  std::string_view name;
  float min_seconds;
  float max_seconds;
};
constexpr ClipCase kClips[] = {
    {"kill1", 0.25f, 0.45f},       {"kill2", 0.25f, 0.45f},    {"kill3", 0.25f, 0.45f},
    {"child", 1.0f, 1.4f},         {"pickup", 0.3f, 0.5f},     {"dog", 0.6f, 1.0f},
    {"burrow", 0.45f, 0.75f},      {"huge_death", 0.8f, 1.2f}, {"wave", 2.2f, 3.2f},
    {"child_warning", 1.5f, 2.1f}, {"heart_lost", 0.4f, 0.6f}, {"game_over", 1.7f, 2.3f},
    {"level_clear", 1.7f, 2.3f},   {"star", 0.4f, 0.6f},       {"click", 0.05f, 0.15f},
    {"meat", 0.6f, 0.8f},          {"lighting", 1.0f, 1.4f},   {"bomb", 1.1f, 1.5f},
    {"music", 60.0f, 80.0f},
};

constexpr int kMinusOneDb = 29204;  // 10^(-1/20) of full scale

int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(SoundBankTest, ClipNamesListsEveryClipOnce) {
  std::vector<std::string_view> expected;
  for (const ClipCase& c : kClips) expected.push_back(c.name);
  std::vector<std::string_view> names = app::ClipNames();
  std::sort(expected.begin(), expected.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, expected);
}

TEST(SoundBankTest, EveryClipIsAudibleMonoThatNeverClipsAndStartsAndEndsAtRest) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const app::Pcm pcm = app::Synthesize(c.name);
    ASSERT_FALSE(pcm.samples.empty());
    EXPECT_EQ(pcm.rate, 44100);
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_GE(pcm.seconds(), c.min_seconds);
    EXPECT_LE(pcm.seconds(), c.max_seconds);
    const int peak = Peak(pcm.samples);
    EXPECT_LE(peak, kMinusOneDb + 1);
    EXPECT_GE(peak, 3277);  // -20 dBFS: even the softest tick is heard
    // A one-shot that starts or stops away from zero pops when played; the loop runs on.
    const int edge = app::CategoryOf(c.name) == app::Category::kMusic ? 2000 : 64;
    EXPECT_LE(std::abs(pcm.samples.front() - (edge > 64 ? pcm.samples.back() : 0)), edge);
    EXPECT_LE(std::abs(pcm.samples.back()), edge);
  }
}

std::vector<float> Floats(const app::Pcm& pcm) {
  std::vector<float> out;
  for (std::int16_t s : pcm.samples) out.push_back(static_cast<float>(s) / 32768);
  return out;
}

// Each source stops when its clip ends, so a clip's length comes from the clip itself; where a
// cue's stop is fixed (the wave, the child's cry), the clip fits inside it.
TEST(SoundBankTest, ClipSecondsIsTheMadeLengthAndFitsTheFixedStops) {
  for (std::string_view name : app::ClipNames()) {
    SCOPED_TRACE(name);
    EXPECT_FLOAT_EQ(app::ClipSeconds(name), app::Synthesize(name).seconds());
  }
  EXPECT_LE(app::ClipSeconds("wave"), GridSpawner::kWaveSoundSeconds);
  EXPECT_LE(app::ClipSeconds("child_warning"), GridSpawner::kChildSoundSeconds);
  EXPECT_EQ(app::ClipSeconds("kill4"), 0.0f);
}

// Loudness as heard (the loudest 400 ms, K-weighted): every kind of effect within 3 LU of the
// smashes, the music about 8 LU under them, nothing over -1 dB true peak.
TEST(SoundBankTest, EffectsAreLevelledAlikeAndTheMusicSitsUnderThem) {
  double kills = 0;
  for (std::string_view name : {"kill1", "kill2", "kill3"})
    kills += app::MomentaryMaxLufs(Floats(app::Synthesize(name)), 44100) / 3;
  for (std::string_view name : app::ClipNames()) {
    SCOPED_TRACE(name);
    const std::vector<float> clip = Floats(app::Synthesize(name));
    const double loudness = app::MomentaryMaxLufs(clip, 44100);
    const double under = app::CategoryOf(name) == app::Category::kMusic ? 8 : 0;
    EXPECT_NEAR(loudness, kills - under, under > 0 ? 1 : 3);
    EXPECT_LE(app::TruePeakDb(clip), -0.95);
  }
}

// Clips kept on the desktop are trusted while the synthesis version stays: any change to what
// the clips come out as must come with a new app::kSynthesisVersion (and this figure taken
// again), else players would keep hearing the old clips.
TEST(SoundBankTest, TheClipsAreTheOnesTheirSynthesisVersionNames) {
  std::uint64_t all = 1469598103934665603ull;  // FNV-1a of each clip's samples, then of those
  for (std::string_view name : app::ClipNames()) {
    std::uint64_t clip = 1469598103934665603ull;
    for (std::int16_t s : app::Synthesize(name).samples)
      clip = (clip ^ static_cast<std::uint16_t>(s)) * 1099511628211ull;
    all = (all ^ clip) * 1099511628211ull;
  }
  EXPECT_EQ(app::kSynthesisVersion, 1);
  EXPECT_EQ(all, 0xffa648df158a1087ull);
}

// The bound that spares the levelling a true-peak search must never lie under the true peak:
// signals whose curve peaks between their samples, at an end and in the middle.
TEST(SoundBankTest, TruePeakBoundLiesOverTheTruePeak) {
  std::vector<std::vector<float>> signals;
  std::vector<float> quarter(400), nyquist(400), impulse(50, 0.0f), edge{0.9f, -0.9f, 0.9f};
  for (std::size_t i = 0; i < quarter.size(); ++i) {
    quarter[i] = static_cast<float>(0.7 * std::sin(0.5 * 3.14159265358979 * (i + 0.5)));
    nyquist[i] = i % 2 ? -0.8f : 0.8f;
  }
  impulse[25] = 1;
  for (const auto& signal : {quarter, nyquist, impulse, edge}) {
    const double peak = app::TruePeakDb(signal);
    EXPECT_GE(peak, app::SamplePeakDb(signal));
    EXPECT_GE(app::TruePeakBoundDb(signal), peak);
  }
  EXPECT_GT(app::TruePeakDb(quarter), app::SamplePeakDb(quarter) + 2);  // a peak between samples
}

TEST(SoundBankTest, MusicIsQuietUnderTheEffectsAndNeverDropsOut) {
  const app::Pcm music = app::Synthesize("music");
  EXPECT_LE(Peak(music.samples), 18400);  // -5 dBFS
  const std::size_t window = static_cast<std::size_t>(music.rate) / 2;
  for (std::size_t start = 0; start + window <= music.samples.size(); start += window) {
    SCOPED_TRACE(testing::Message() << "half second from sample " << start);
    const auto first = music.samples.begin() + static_cast<std::ptrdiff_t>(start);
    EXPECT_GT(Peak({first, first + static_cast<std::ptrdiff_t>(window)}), 1000);
  }
}

// Where the loop comes round, the music goes on as it does across any bar line: the last 90 ms
// before the seam are no quieter than before the quietest other bar.
TEST(SoundBankTest, TheMusicLoopsWithNoHoleAtTheSeam) {
  const app::Pcm music = app::Synthesize("music");
  const std::vector<std::int16_t>& x = music.samples;
  const std::size_t bar = static_cast<std::size_t>(4 * 25200);  // four beats at 105 a minute
  ASSERT_EQ(x.size() % bar, 0u);
  const auto before = [&x](std::size_t at) {
    const std::size_t span = 44100 * 9 / 100;
    double sum = 0;
    for (std::size_t i = x.size() + at - span; i < x.size() + at; ++i) {
      const double s = x[i % x.size()] / 32768.0;
      sum += s * s;
    }
    return 10 * std::log10(sum / span + 1e-12);
  };
  double quietest = 0;
  for (std::size_t at = bar; at < x.size(); at += bar) quietest = std::min(quietest, before(at));
  EXPECT_GE(before(0), quietest - 3);
  EXPECT_GT(before(0), -50) << "not silent";
}

TEST(SoundBankTest, ClipsAreTheSameOnEveryRunAndTheSmashesDiffer) {
  for (std::string_view name : app::ClipNames()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(app::Synthesize(name).samples, app::Synthesize(name).samples);
  }
  const app::Pcm kill1 = app::Synthesize("kill1");
  const app::Pcm kill2 = app::Synthesize("kill2");
  const app::Pcm kill3 = app::Synthesize("kill3");
  EXPECT_NE(kill1.samples, kill2.samples);
  EXPECT_NE(kill2.samples, kill3.samples);
  EXPECT_NE(kill1.samples, kill3.samples);
}

TEST(SoundBankTest, UnknownNameGivesAnEmptyClip) {
  for (std::string_view name :
       {std::string_view(""), std::string_view("kill4"), std::string_view("KILL1"),
        std::string_view("music "), std::string_view("kill1\0", 6), std::string_view("kill")}) {
    SCOPED_TRACE(testing::Message() << '"' << name << '"');
    const app::Pcm pcm = app::Synthesize(name);
    EXPECT_TRUE(pcm.samples.empty());
    EXPECT_EQ(pcm.seconds(), 0.0f);
  }
}

std::uint32_t Read(const std::string& wav, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(wav[at + i]);
  return value;
}

TEST(SoundBankTest, ToWavWritesAStandardHeaderAndTheSamplesUnchanged) {
  app::Pcm stereo;
  stereo.rate = 22050;
  stereo.channels = 2;
  stereo.samples = {0, 1, -1, 32767, -32768, 12345};
  for (const app::Pcm& pcm : {stereo, app::Synthesize("click"), app::Pcm{}}) {
    SCOPED_TRACE(testing::Message()
                 << pcm.channels << " channels, " << pcm.samples.size() << " samples");
    const std::string wav = app::ToWav(pcm);
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    ASSERT_EQ(wav.size(), 44 + data_bytes);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(Read(wav, 4, 4), 36 + data_bytes);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Read(wav, 16, 4), 16u);  // format chunk size
    EXPECT_EQ(Read(wav, 20, 2), 1u);   // integer PCM
    EXPECT_EQ(Read(wav, 22, 2), static_cast<std::uint32_t>(pcm.channels));
    EXPECT_EQ(Read(wav, 24, 4), static_cast<std::uint32_t>(pcm.rate));
    EXPECT_EQ(Read(wav, 28, 4), static_cast<std::uint32_t>(pcm.rate * pcm.channels * 2));
    EXPECT_EQ(Read(wav, 32, 2), static_cast<std::uint32_t>(pcm.channels * 2));
    EXPECT_EQ(Read(wav, 34, 2), 16u);  // bits a sample
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(Read(wav, 40, 4), data_bytes);
    std::vector<std::int16_t> decoded;
    for (std::size_t at = 44; at < wav.size(); at += 2) {
      decoded.push_back(static_cast<std::int16_t>(Read(wav, at, 2)));
    }
    EXPECT_EQ(decoded, pcm.samples);
  }
}

TEST(SoundBankTest, SecondsCountsFramesNotSamples) {
  app::Pcm pcm;
  pcm.rate = 8000;
  pcm.channels = 2;
  pcm.samples.assign(8000, 0);
  EXPECT_FLOAT_EQ(pcm.seconds(), 0.5f);
}

}  // namespace
}  // namespace tt_app_test
