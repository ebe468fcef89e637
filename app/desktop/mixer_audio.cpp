#include "desktop/mixer_audio.h"

#include "common/sound_bank.h"
#include "platform/log.h"

namespace desktop {
namespace {

constexpr int kChannels = 24;

}  // namespace

MixerAudio::MixerAudio() {
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    eng::Log::Warning(std::string("sound: no audio device (") + Mix_GetError() + "); playing silently");
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  for (std::string_view name : app::ClipNames()) Chunk(std::string(name));
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
}

// The clip's sound, synthesized on first use.
Mix_Chunk* MixerAudio::Chunk(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  const app::Pcm pcm = app::Synthesize(name);
  if (pcm.samples.empty()) {
    eng::Log::Warning("sound: no clip named \"" + name + "\"");
  } else {
    const std::string wav = app::ToWav(pcm);
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) eng::Log::Warning("sound: cannot load \"" + name + "\": " + Mix_GetError());
  }
  chunks_[name] = chunk;
  return chunk;
}

void MixerAudio::Play(std::uint64_t voice, const eng::AudioClip& clip, bool loop) {
  if (!open_) return;
  Mix_Chunk* chunk = Chunk(clip.name);
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return;
  // A channel that finished is reused: the voice that had it no longer owns it.
  std::erase_if(channels_, [channel](const auto& entry) { return entry.second == channel; });
  channels_[voice] = channel;
}

void MixerAudio::Stop(std::uint64_t voice) {
  auto it = channels_.find(voice);
  if (it == channels_.end()) return;
  if (open_) Mix_HaltChannel(it->second);
  channels_.erase(it);
}

void MixerAudio::SetPaused(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace desktop
