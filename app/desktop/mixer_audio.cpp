/*
 * Plays the game's clips through a mixer that SDL's audio callback drains on its own thread. The
 * game's thread calls Play, Stop and SetPaused, which change the mixer under the device's lock. A
 * worker started from Update makes the clips and leaves them in made_, guarded by its own mutex,
 * and the game's thread moves them into clips_ whenever it looks one up. With no device, device_
 * stays 0 and the calls that need one return early.
 */
#include "desktop/mixer_audio.h"

#include <chrono>
#include <cmath>

#include "common/sound_bank.h"
#include "desktop/alsa_lines.h"
#include "platform/log.h"

namespace desktop {
namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 1024;             // samples a callback: 23 ms
constexpr int kUpdatesBeforeSound = 20;  // a third of a second: the first pictures come first

}  // namespace

MixerAudio::MixerAudio(std::string cache_folder)
    : cache_(std::move(cache_folder)), mixer_(kRate), block_(kBlock) {
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBlock;
  want.callback = &MixerAudio::Fill;
  want.userdata = this;
  // SDL converts for a device that wants another rate or layout.
  SendAlsaLinesToTheLog();
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    eng::Log::Warning(std::string("sound: no audio device (") + SDL_GetError() +
                      "); playing silently");
    return;
  }
  // SDL opens a device paused, so Fill gets its first call after this line, when mixer_ and block_
  // are already built.
  SDL_PauseAudioDevice(device_, 0);
}

MixerAudio::~MixerAudio() {
  // The worker uses cache_ and made_, and the callback uses mixer_ and block_, so both must have
  // ended before the members are destroyed.
  if (synthesis_.valid()) synthesis_.wait();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

// On the audio thread, under the device's lock.
void MixerAudio::Fill(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<MixerAudio*>(self);
  auto* out = reinterpret_cast<Sint16*>(stream);
  int count = bytes / static_cast<int>(sizeof(Sint16));
  while (count > 0) {
    // A request larger than block_ is rendered in pieces: 2500 samples go as 1024, 1024 and 452.
    const int n = std::min(count, static_cast<int>(audio.block_.size()));
    audio.mixer_.Render(audio.block_.data(), n);
    // Clamping comes first because a mixed sum beyond 1.0 would not fit 16 bits.
    for (int i = 0; i < n; ++i)
      out[i] = static_cast<Sint16>(std::lround(std::clamp(audio.block_[i], -1.0f, 1.0f) * 32767));
    out += n;
    count -= n;
  }
}

void MixerAudio::TakeReadyClips() {
  std::vector<std::pair<std::string, app::Pcm>> ready;
  std::vector<std::string> notes;
  {
    // Swapping under the lock keeps it short; storing and logging then happen without holding up
    // the worker.
    std::lock_guard<std::mutex> hold(made_.lock);
    ready.swap(made_.clips);
    notes.swap(made_.notes);
  }
  // Adding to a map moves none of its entries, so pointers handed out by Clip stay valid.
  for (auto& [name, pcm] : ready) clips_.emplace(name, std::move(pcm));
  for (const std::string& note : notes) eng::Log::Warning(note);
}

void MixerAudio::Update() {
  if (device_ == 0) return;
  // Sound is made once the first frames are on screen, so that start-up stays quick.
  if (!started_ && ++updates_ >= kUpdatesBeforeSound) {
    started_ = true;
    synthesis_ = std::async(std::launch::async, [this] {
      for (std::string_view name : app::ClipNames()) {
        std::vector<std::string> notes;
        // The slow work is done before the lock is taken, for the hand-over alone.
        app::Pcm pcm = cache_.Clip(name, notes);
        std::lock_guard<std::mutex> hold(made_.lock);
        made_.clips.emplace_back(std::string(name), std::move(pcm));
        made_.notes.insert(made_.notes.end(), notes.begin(), notes.end());
      }
    });
  }
  if (!waiting_loop_) return;
  if (const app::Pcm* pcm = Clip(waiting_loop_->second)) {
    Start(waiting_loop_->first, waiting_loop_->second, *pcm, true);
    waiting_loop_.reset();
  }
}

const app::Pcm* MixerAudio::Clip(const std::string& name) {
  TakeReadyClips();
  auto it = clips_.find(name);
  return it != clips_.end() ? &it->second : nullptr;
}

void MixerAudio::Play(std::uint64_t voice, const eng::AudioClip& clip, bool loop) {
  if (device_ == 0) return;
  if (const app::Pcm* pcm = Clip(clip.name)) {
    Start(voice, clip.name, *pcm, loop);
  } else if (app::CategoryOf(clip.name) == app::Category::kNone) {
    eng::Log::Warning("sound: no clip named \"" + clip.name + "\"");
  } else if (loop) {
    // There is one waiting place, so a later loop that is not ready replaces an earlier one.
    waiting_loop_ = {voice, clip.name};
  }
}

void MixerAudio::Start(std::uint64_t voice, const std::string& name, const app::Pcm& pcm,
                       bool loop) {
  SDL_LockAudioDevice(device_);
  mixer_.Play(voice, pcm, app::CategoryOf(name), loop);
  SDL_UnlockAudioDevice(device_);
}

void MixerAudio::Stop(std::uint64_t voice, float fade) {
  // Without this, a loop stopped while its clip was still being made would start later from
  // Update.
  if (waiting_loop_ && waiting_loop_->first == voice) waiting_loop_.reset();
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.Stop(voice, fade);
  SDL_UnlockAudioDevice(device_);
}

void MixerAudio::SetPaused(bool paused) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.SetPaused(paused);
  SDL_UnlockAudioDevice(device_);
}

}  // namespace desktop
