/*
 * Hands synthesized clips to the mixer by name; playing, stopping and pausing just pass through,
 * and Render is what pulls the samples.
 */
#include "common/offline_audio.h"

#include <cmath>
#include <map>
#include <string>

namespace app {

namespace {

// Every clip is made once for the whole run: the same bytes each time.
const Pcm& Made(const std::string& name) {
  // A map never moves its entries, so references handed out stay good as later clips join.
  static std::map<std::string, Pcm, std::less<>> clips;
  auto it = clips.find(name);
  if (it == clips.end()) it = clips.emplace(name, Synthesize(name)).first;
  return it->second;
}

}  // namespace

void OfflineAudio::Play(std::uint64_t voice, const eng::AudioClip& clip, bool loop) {
  mixer_.Play(voice, Made(clip.name), CategoryOf(clip.name), loop);
}

void OfflineAudio::Stop(std::uint64_t voice, float fade) {
  mixer_.Stop(voice, fade);
}

void OfflineAudio::SetPaused(bool paused) {
  mixer_.SetPaused(paused);
}

void OfflineAudio::Render(double seconds, std::vector<float>& out) {
  const std::size_t start = out.size();
  // Rounded to whole samples: 0.0125 s is 551.25, so 551 are added.
  out.resize(start + static_cast<std::size_t>(std::lround(seconds * 44100)));
  mixer_.Render(out.data() + start, static_cast<int>(out.size() - start));
}

}  // namespace app
