// Sound on the desktop: the game's own mixer (common/sound_mixer.h) fed to an SDL audio device.
// The clips are synthesized on a worker thread a moment after the window is up (after the first
// frames and their pictures), or read where they were kept (sound_cache.h), each handed over as
// soon as it is ready, the short effects first. A
// clip asked for before it is ready is skipped, except a looping one (the music), which starts
// as soon as it is ready.
#pragma once

#include <SDL.h>

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/sound_mixer.h"
#include "desktop/sound_cache.h"
#include "platform/audio.h"

namespace desktop {

class MixerAudio final : public eng::AudioBackend {
 public:
  // Opens the audio device; without one the game stays silent. The clips made are kept in
  // `cache_folder` (none kept when it is empty).
  explicit MixerAudio(std::string cache_folder = {});
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void Play(std::uint64_t voice, const eng::AudioClip& clip, bool loop) override;
  void Stop(std::uint64_t voice, float fade) override;
  void SetPaused(bool paused) override;
  // Once per frame, after it is shown: starts the synthesis (the first time), takes in the
  // clips that are ready and starts a waiting loop.
  void Update();

 private:
  // Made on the worker thread, taken by the game's thread.
  struct Made {
    std::mutex lock;
    std::vector<std::pair<std::string, app::Pcm>> clips;
    std::vector<std::string> notes;  // for the log
  };
  static void Fill(void* self, Uint8* stream, int bytes);
  void TakeReadyClips();
  const app::Pcm* Clip(const std::string& name);
  void Start(std::uint64_t voice, const std::string& name, const app::Pcm& pcm, bool loop);

  SDL_AudioDeviceID device_ = 0;
  SoundCache cache_;
  app::SoundMixer mixer_;  // used under the device's lock
  std::vector<float> block_;
  Made made_;
  std::future<void> synthesis_;
  int updates_ = 0;
  bool started_ = false;                                // the synthesis has been started
  std::map<std::string, app::Pcm, std::less<>> clips_;  // never changed once taken in
  std::optional<std::pair<std::uint64_t, std::string>> waiting_loop_;
};

}  // namespace desktop
