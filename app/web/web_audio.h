// Sound in the page: the engine's voices are played by the page through Web Audio, from the
// clips of the sound bank, which a worker of the page makes with this same code (tt_clip).
#pragma once

#include "platform/audio.h"

namespace web {

class WebAudio final : public eng::AudioBackend {
 public:
  void Play(std::uint64_t voice, const eng::AudioClip& clip, bool loop) override;
  void Stop(std::uint64_t voice, float fade) override;
  void SetPaused(bool paused) override;
};

}  // namespace web
