// Sound through SDL_mixer: the clips the game names are synthesized on a worker thread a moment
// after the window is up (after the first frames and their pictures), then played on a mixer
// channel per voice; the global pause pauses every channel. A clip asked for before it is ready is
// skipped, except a looping one (the music), which starts as soon as it is ready.
#pragma once

#include <SDL_mixer.h>

#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/sound_bank.h"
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
  // Once per frame, after it is shown: starts the synthesis (the first time), takes in the
  // clips that are ready and starts a waiting loop.
  void Update();

 private:
  using Clips = std::vector<std::pair<std::string, app::Pcm>>;
  Mix_Chunk* Chunk(const std::string& name);
  void TakeReadyClips();
  Mix_Chunk* Load(const app::Pcm& pcm);
  void Start(std::uint64_t voice, Mix_Chunk* chunk, bool loop);

  bool open_ = false;
  std::future<Clips> synthesis_;
  int updates_ = 0;
  bool device_takes_clips_as_made_ = false;  // mono 16-bit 44.1 kHz: no copy needed
  std::map<std::string, app::Pcm> pcm_;      // the samples the chunks play from
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::uint64_t, int> channels_;  // voice -> mixer channel
  std::optional<std::pair<std::uint64_t, std::string>> waiting_loop_;
  bool paused_ = false;
  bool started_ = false;  // the synthesis has been started
};

}  // namespace desktop
