#include "common/sound_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace app {
namespace {

double Gain(double db) {
  return std::pow(10.0, db / 20);
}

// Moves `value` towards `target` by at most `step`.
double Towards(double value, double target, double step) {
  return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

SoundMixer::SoundMixer(int rate) : rate_(rate), limiter_(rate, kCeilingDb) {
  voices_.reserve(kMaxVoices + 1);
}

void SoundMixer::Play(std::uint64_t voice, const Pcm& clip, Category category, bool loop) {
  if (clip.samples.empty()) return;
  if (voices() >= kMaxVoices) {
    eng::Log::Warning("sound: more than " + std::to_string(kMaxVoices) +
                      " voices at once; the oldest gives way");
    voices_.erase(voices_.begin());
  }
  voices_.push_back({voice, &clip, category, loop});
}

void SoundMixer::Stop(std::uint64_t voice, float fade) {
  for (Voice& v : voices_) {
    if (v.id != voice) continue;
    const double samples = std::max(1.0, static_cast<double>(fade) * rate_);
    v.fall = static_cast<float>(std::max<double>(v.fall, 1 / samples));
  }
}

void SoundMixer::SetPaused(bool paused) {
  paused_ = paused;
}

bool SoundMixer::JinglePlaying() const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [](const Voice& v) { return v.category == Category::kJingle && v.fall == 0; });
}

double SoundMixer::Step(double duck) {
  double sum = 0;
  for (Voice& v : voices_) {
    const std::vector<std::int16_t>& samples = v.clip->samples;
    if (v.at >= samples.size()) continue;
    const double gain = v.category == Category::kMusic ? duck : 1.0;
    sum += samples[v.at] / 32768.0 * v.level * gain;
    v.level = std::max(0.0f, v.level - v.fall);
    if (++v.at == samples.size() && v.loop) v.at = 0;
  }
  std::erase_if(voices_,
                [](const Voice& v) { return v.level <= 0 || v.at >= v.clip->samples.size(); });
  return sum;
}

void SoundMixer::Render(float* out, int count) {
  const double pause_step = 1 / (kPauseSeconds * rate_);
  const double duck_step = (1 - Gain(kDuckDb)) / (kDuckSeconds * rate_);
  const double voice_gain = Gain(kVoiceGainDb);
  const double duck_target = JinglePlaying() ? Gain(kDuckDb) : 1.0;
  for (int i = 0; i < count; ++i) {
    pause_level_ = Towards(pause_level_, paused_ ? 0.0 : 1.0, pause_step);
    duck_ = Towards(duck_, duck_target, duck_step);
    const double sum = pause_level_ > 0 ? Step(duck_) : 0.0;
    out[i] = limiter_.Run(static_cast<float>(sum * voice_gain * pause_level_));
  }
}

}  // namespace app
