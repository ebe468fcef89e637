#include "common/offline_audio.h"

#include <cmath>

namespace app {

void OfflineAudio::Play(std::uint64_t voice, const eng::AudioClip& clip, bool loop) {
  auto it = clips_.find(clip.name);
  if (it == clips_.end()) it = clips_.emplace(clip.name, Synthesize(clip.name)).first;
  mixer_.Play(voice, it->second, CategoryOf(clip.name), loop);
}

void OfflineAudio::Stop(std::uint64_t voice, float fade) {
  mixer_.Stop(voice, fade);
}

void OfflineAudio::SetPaused(bool paused) {
  mixer_.SetPaused(paused);
}

void OfflineAudio::Render(double seconds, std::vector<float>& out) {
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(std::lround(seconds * 44100)));
  mixer_.Render(out.data() + start, static_cast<int>(out.size() - start));
}

}  // namespace app
