#include "platform/audio.h"

#include <algorithm>

#include "platform/engine.h"

namespace eng {

void Audio::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  backend_->SetPaused(paused);
}

std::uint64_t Audio::Start(AudioSource* source, const AudioClip& clip, bool loop) {
  std::uint64_t voice = next_voice_++;
  playing_.push_back(source);
  backend_->Play(voice, clip, loop);
  return voice;
}

void Audio::Finish(AudioSource* source) {
  std::erase(playing_, source);
  backend_->Stop(source->voice_);
}

void Audio::LetFinish(AudioSource* source) {
  std::erase(playing_, source);
  orphans_.push_back({source->voice_, source->length_ - source->elapsed_});
}

void Audio::Advance(float unscaled_delta) {
  if (paused_) return;
  for (Orphan& o : orphans_) {
    o.remaining -= unscaled_delta;
    if (o.remaining <= 0) backend_->Stop(o.voice);
  }
  std::erase_if(orphans_, [](const Orphan& o) { return o.remaining <= 0; });
  std::vector<AudioSource*> ended;
  for (AudioSource* s : playing_) {
    s->elapsed_ += unscaled_delta;
    if (!s->looping_ && s->elapsed_ >= s->length_) ended.push_back(s);
  }
  for (AudioSource* s : ended) s->Stop();
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled() || !clip) return;
  Stop();
  Audio& audio = engine().audio();
  elapsed_ = 0;
  looping_ = loop;
  length_ = clip.length;
  voice_ = audio.Start(this, clip, loop);
}

void AudioSource::OnDisabled() {
  if (voice_ != 0 && !looping_ && gameObject().removing()) {
    engine().audio().LetFinish(this);
    voice_ = 0;
    return;
  }
  Stop();
}

void AudioSource::Stop() {
  if (voice_ == 0) return;
  engine().audio().Finish(this);
  voice_ = 0;
}

}  // namespace eng
