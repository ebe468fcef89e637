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

void Audio::Advance(float unscaled_delta) {
  if (paused_) return;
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

void AudioSource::Stop() {
  if (voice_ == 0) return;
  engine().audio().Finish(this);
  voice_ = 0;
}

}  // namespace eng
