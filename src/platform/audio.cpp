/*
 * Decides which sounds may start and keeps the list of live voices, ending one-shots by its own
 * clock. AudioSource::Play goes through Start, which asks MayStart, drops the source's old voice,
 * makes room and adds a new one. Advance later starts the waiting voices and removes the finished
 * ones. A source and its voice refer to each other through voice_ and Voice::source, so whatever
 * removes a voice must also clear the source's number.
 */
#include "platform/audio.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"

namespace eng {

void Audio::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  backend_->SetPaused(paused);
}

void Audio::SetClipSeconds(std::string_view name, float seconds) {
  seconds_[std::string(name)] = seconds;
}

float Audio::ClipSeconds(const std::string& name) {
  auto it = seconds_.find(name);
  if (it != seconds_.end()) return it->second;
  Log::Warning("sound: the length of \"" + name + "\" is unknown; taking 1 s");
  // Storing the fallback is what keeps the warning to one per clip.
  return seconds_[name] = 1.0f;
}

bool Audio::MayStart(const AudioClip& clip, bool loop, float& delay) const {
  delay = 0;
  if (loop) return true;      // held while paused, and a new scene's music is never turned away
  if (paused_) return false;  // pause means all sound is paused
  auto last = last_start_.find(clip.name);
  if (last == last_start_.end()) return true;
  const double since = clock_ - last->second;
  // With a stagger of 0.2, a clip last started at 1.0 and asked for at 1.05 waits 0.15. Start then
  // records 1.2, so another request at 1.05 finds since at -0.15 and waits 0.35, until 1.4.
  if (clip.stagger > 0) {
    delay = static_cast<float>(std::max(0.0, clip.stagger - since));
    return true;
  }
  return since >= kRepeatGap;
}

void Audio::MakeRoomFor(const std::string& clip) {
  const auto same = [&clip](const Voice& v) { return v.clip.name == clip; };
  while (std::count_if(voices_.begin(), voices_.end(), same) >= kVoicesPerClip) {
    auto oldest = std::find_if(voices_.begin(), voices_.end(), same);
    Halt(*oldest);
    if (oldest->source) oldest->source->voice_ = 0;
    voices_.erase(oldest);
  }
}

void Audio::Start(AudioSource& source) {
  float delay = 0;
  if (!MayStart(source.clip, source.loop, delay)) return;
  // The source's own voice goes first, so it does not count against the clip's limit and push out
  // another source's voice.
  Finish(source);
  MakeRoomFor(source.clip.name);
  const std::uint64_t id = next_voice_++;
  voices_.push_back(
      {id, &source, source.clip, source.loop, -delay, ClipSeconds(source.clip.name), delay <= 0});
  last_start_[source.clip.name] = clock_ + delay;
  source.voice_ = id;
  if (delay <= 0) backend_->Play(id, source.clip, source.loop);
}

void Audio::Halt(const Voice& voice) {
  // A voice still waiting for its stagger was never handed to the back end, so there is nothing to
  // stop.
  if (voice.started) backend_->Stop(voice.id, voice.loop ? kLoopFade : kEffectFade);
}

void Audio::Finish(AudioSource& source) {
  auto it = std::find_if(voices_.begin(), voices_.end(),
                         [&source](const Voice& v) { return v.source == &source; });
  source.voice_ = 0;
  if (it == voices_.end()) return;
  Halt(*it);
  voices_.erase(it);
}

void Audio::LetFinish(AudioSource& source) {
  auto it = std::find_if(voices_.begin(), voices_.end(),
                         [&source](const Voice& v) { return v.source == &source; });
  if (it != voices_.end() && it->loop) return Finish(source);
  // Without its source the voice can outlive it, and a voice_ of 0 keeps the source's destructor
  // from stopping the sound.
  if (it != voices_.end()) it->source = nullptr;
  source.voice_ = 0;
}

void Audio::Advance(float unscaled_delta) {
  // The clock stands still as well, so repeat gaps and staggers are measured in unpaused time.
  if (paused_) return;
  clock_ += unscaled_delta;
  for (Voice& v : voices_) {
    v.elapsed += unscaled_delta;
    if (!v.started && v.elapsed >= 0) {
      v.started = true;
      backend_->Play(v.id, v.clip, v.loop);
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    const bool over = !v.loop && v.elapsed >= v.length;
    if (over && v.source) v.source->voice_ = 0;
    return over;
  });
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled() || !clip) return;
  engine().audio().Start(*this);
}

void AudioSource::OnDisabled() {
  if (voice_ != 0 && gameObject().removing()) {
    engine().audio().LetFinish(*this);
    return;
  }
  Stop();
}

void AudioSource::Stop() {
  if (voice_ == 0) return;
  engine().audio().Finish(*this);
}

}  // namespace eng
