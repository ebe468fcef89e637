// The game's sound made ahead of time instead of played: each clip synthesized when it is first
// asked for (once a run, on one thread), the voices mixed by the game's own mixer into a buffer.
// For the tests and the sound-measuring tool.
#pragma once

#include <vector>

#include "common/sound_mixer.h"
#include "platform/audio.h"

namespace app {

class OfflineAudio final : public eng::AudioBackend {
 public:
  void Play(std::uint64_t voice, const eng::AudioClip& clip, bool loop) override;
  void Stop(std::uint64_t voice, float fade) override;
  void SetPaused(bool paused) override;

  // Mixes the next `seconds` of sound onto the end of `out`.
  void Render(double seconds, std::vector<float>& out);

 private:
  SoundMixer mixer_;
};

}  // namespace app
