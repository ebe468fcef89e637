#include "desktop/mixer_audio.h"

#include <chrono>

#include "common/sound_bank.h"
#include "platform/log.h"

namespace desktop {
namespace {

constexpr int kChannels = 24;
constexpr int kRate = 44100;
constexpr int kUpdatesBeforeSound = 20;  // a third of a second: the first pictures come first

// Every clip; runs on the worker thread and touches nothing shared.
std::vector<std::pair<std::string, app::Pcm>> SynthesizeAll() {
  std::vector<std::pair<std::string, app::Pcm>> clips;
  for (std::string_view name : app::ClipNames())
    clips.emplace_back(std::string(name), app::Synthesize(name));
  return clips;
}

}  // namespace

MixerAudio::MixerAudio() {
  // Every clip is mono; a mono device keeps each loaded clip at half the size.
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) != 0) {
    eng::Log::Warning(std::string("sound: no audio device (") + Mix_GetError() +
                      "); playing silently");
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  device_takes_clips_as_made_ = Mix_QuerySpec(&rate, &format, &channels) && rate == kRate &&
                                format == AUDIO_S16SYS && channels == 1;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  if (synthesis_.valid()) synthesis_.wait();
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
}

void MixerAudio::TakeReadyClips() {
  if (!synthesis_.valid() ||
      synthesis_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  for (auto& [name, pcm] : synthesis_.get()) {
    Mix_Chunk* chunk = Load(pcm_[name] = std::move(pcm));
    if (!chunk) eng::Log::Warning("sound: cannot load \"" + name + "\": " + Mix_GetError());
    chunks_[name] = chunk;
  }
}

// The mixer plays straight from our samples when the device takes them as they are; otherwise
// it converts a WAV image of them.
Mix_Chunk* MixerAudio::Load(const app::Pcm& pcm) {
  if (device_takes_clips_as_made_) {
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.samples.data()));
    return Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(pcm.samples.size() * sizeof(std::int16_t)));
  }
  const std::string wav = app::ToWav(pcm);
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

void MixerAudio::Update() {
  if (!open_) return;
  // Sound is made once the first frames are on screen, so that start-up stays quick.
  if (!started_ && ++updates_ >= kUpdatesBeforeSound) {
    started_ = true;
    synthesis_ = std::async(std::launch::async, SynthesizeAll);
  }
  if (!waiting_loop_) return;
  TakeReadyClips();
  if (Mix_Chunk* chunk = Chunk(waiting_loop_->second)) {
    Start(waiting_loop_->first, chunk, true);
    if (paused_) Mix_Pause(channels_[waiting_loop_->first]);
    waiting_loop_.reset();
  }
}

Mix_Chunk* MixerAudio::Chunk(const std::string& name) {
  TakeReadyClips();
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  if (started_ && !synthesis_.valid()) {
    eng::Log::Warning("sound: no clip named \"" + name + "\"");
    chunks_[name] = nullptr;
  }
  return nullptr;
}

void MixerAudio::Play(std::uint64_t voice, const eng::AudioClip& clip, bool loop) {
  if (!open_) return;
  if (Mix_Chunk* chunk = Chunk(clip.name)) {
    Start(voice, chunk, loop);
  } else if (loop && (!started_ || synthesis_.valid())) {
    waiting_loop_ = {voice, clip.name};
  }
}

void MixerAudio::Start(std::uint64_t voice, Mix_Chunk* chunk, bool loop) {
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return;
  // A channel that finished is reused: the voice that had it no longer owns it.
  std::erase_if(channels_, [channel](const auto& entry) { return entry.second == channel; });
  channels_[voice] = channel;
}

void MixerAudio::Stop(std::uint64_t voice) {
  if (waiting_loop_ && waiting_loop_->first == voice) waiting_loop_.reset();
  auto it = channels_.find(voice);
  if (it == channels_.end()) return;
  if (open_) Mix_HaltChannel(it->second);
  channels_.erase(it);
}

void MixerAudio::SetPaused(bool paused) {
  paused_ = paused;
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace desktop
