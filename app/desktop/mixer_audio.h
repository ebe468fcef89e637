// Sound through SDL_mixer: every clip the game names is synthesized once at start-up and
// played on a mixer channel per voice; the global pause pauses every channel.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/audio.h"

namespace desktop {

class MixerAudio final : public eng::AudioBackend {
 public:
  // Opens the audio device; without one the game stays silent.
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void Play(std::uint64_t voice, const eng::AudioClip& clip, bool loop) override;
  void Stop(std::uint64_t voice) override;
  void SetPaused(bool paused) override;

 private:
  Mix_Chunk* Chunk(const std::string& name);

  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::uint64_t, int> channels_;  // voice -> mixer channel
};

}  // namespace desktop
