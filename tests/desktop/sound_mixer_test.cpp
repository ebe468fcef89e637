// The game's own mixer, through the engine's voice rules where it matters: scripted moments of
// play never clip, stops fade, the music ducks under a jingle, and pause ramps.
#include "common/sound_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/scripted_mixes.h"

namespace tt_app_test {
namespace {

constexpr int kRate = 44100;

double PeakDb(const std::vector<float>& x) {
  float peak = 0;
  for (float s : x) peak = std::max(peak, std::abs(s));
  return 20 * std::log10(std::max(peak, 1e-9f));
}

TEST(SoundMixerTest, ScriptedMomentsOfPlayStayUnderTheCeiling) {
  for (const app::MixScript& script : app::ScriptedMixes()) {
    SCOPED_TRACE(script.name);
    const std::vector<float> mix = app::RenderMix(script);
    EXPECT_LE(PeakDb(mix), -1.0);
    EXPECT_EQ(std::count_if(mix.begin(), mix.end(), [](float s) { return std::abs(s) >= 1; }), 0);
    EXPECT_GT(PeakDb(mix), -30.0) << "something was heard";
  }
}

// A clip of a steady 440 Hz tone at `level` of full scale, `seconds` long.
app::Pcm Tone(double level, double seconds) {
  app::Pcm pcm;
  for (int i = 0; i < static_cast<int>(seconds * kRate); ++i)
    pcm.samples.push_back(static_cast<std::int16_t>(
        std::lround(level * 32767 * std::sin(2 * std::numbers::pi * 440 * i / kRate))));
  return pcm;
}

// The loudest sample of the next `seconds` of the mix.
float Next(app::SoundMixer& mixer, double seconds) {
  std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
  mixer.Render(out.data(), static_cast<int>(out.size()));
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST(SoundMixerTest, AStopFadesOverItsTimeInsteadOfCutting) {
  const app::Pcm tone = Tone(0.5, 5);
  app::SoundMixer mixer;
  mixer.Play(1, tone, app::Category::kMusic, true);
  const float steady = Next(mixer, 0.2);
  mixer.Stop(1, 0.3f);
  EXPECT_GT(Next(mixer, 0.1), steady * 0.9f);
  EXPECT_NEAR(Next(mixer, 0.1), steady * 2 / 3, steady * 0.05f) << "a third of the way down";
  Next(mixer, 0.12);
  EXPECT_EQ(Next(mixer, 0.05), 0.0f);
  EXPECT_EQ(mixer.voices(), 0);
}

TEST(SoundMixerTest, TheMusicDucksWhileAJinglePlays) {
  const app::Pcm music = Tone(0.5, 5);
  const app::Pcm jingle = Tone(0, 0.5);  // silent, so that only the music is heard
  app::SoundMixer mixer;
  mixer.Play(1, music, app::Category::kMusic, true);
  const float full = Next(mixer, 0.2);
  mixer.Play(2, jingle, app::Category::kJingle, false);
  Next(mixer, 0.1);
  EXPECT_NEAR(20 * std::log10(Next(mixer, 0.2) / full), app::SoundMixer::kDuckDb, 0.5);
  Next(mixer, 0.4);  // the jingle is over and the music back up
  EXPECT_NEAR(Next(mixer, 0.1), full, full * 0.02f);
}

TEST(SoundMixerTest, PauseRampsToSilenceAndHoldsTheVoices) {
  const app::Pcm tone = Tone(0.5, 0.5);
  app::SoundMixer mixer;
  mixer.Play(1, tone, app::Category::kKill, false);
  const float playing = Next(mixer, 0.1);
  mixer.SetPaused(true);
  EXPECT_GT(Next(mixer, 0.002), 0.0f) << "a ramp, not a cut";
  Next(mixer, 0.01);
  EXPECT_EQ(Next(mixer, 1), 0.0f);
  mixer.SetPaused(false);
  EXPECT_NEAR(Next(mixer, 0.2), playing, playing * 0.02f) << "the voice goes on where it was";
  EXPECT_EQ(mixer.voices(), 1);
}

}  // namespace
}  // namespace tt_app_test
