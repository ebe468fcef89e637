// The game's own mixer, the same on every front end that mixes for itself: every voice at a
// fixed gain under full scale, stops faded, the music ducked while a jingle plays, pause and
// resume ramped, and a peak limiter on the sum so that nothing ever clips.
#pragma once

#include <cstdint>
#include <vector>

#include "common/peak_limiter.h"
#include "common/sound_bank.h"

namespace app {

class SoundMixer {
 public:
  static constexpr double kVoiceGainDb = -6;
  static constexpr double kCeilingDb = -1.05;  // a little under -1 dBFS for the 16-bit rounding
  static constexpr double kDuckDb = -6;
  static constexpr double kDuckSeconds = 0.05;
  static constexpr double kPauseSeconds = 0.005;
  static constexpr int kMaxVoices = 48;

  explicit SoundMixer(int rate = 44100);

  // `clip` must outlive the voice. A voice past kMaxVoices replaces the oldest, with a log line.
  void Play(std::uint64_t voice, const Pcm& clip, Category category, bool loop);
  void Stop(std::uint64_t voice, float fade);
  void SetPaused(bool paused);

  // Mixes the next `count` samples into `out` (full scale 1).
  void Render(float* out, int count);
  int voices() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    std::uint64_t id;
    const Pcm* clip;
    Category category;
    bool loop;
    std::size_t at = 0;
    float level = 1;  // falls to 0 while the voice fades out
    float fall = 0;   // how much `level` falls a sample
  };
  // One step of every voice; the sum before the master bus.
  double Step(double duck);
  bool JinglePlaying() const;

  int rate_;
  std::vector<Voice> voices_;
  bool paused_ = false;
  double pause_level_ = 1;
  double duck_ = 1;
  PeakLimiter limiter_;
};

}  // namespace app
