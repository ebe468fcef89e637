// Sound: clips, sources on objects, and the global pause. A back end makes the sound; the
// recording back end is silent and remembers what played. The voice rules live here, so every
// front end follows them: a clip asked for again within kRepeatGap is heard once, a clip has at
// most kVoicesPerClip voices (a new one replaces the oldest), every stop fades, and a one-shot
// asked for while all sound is paused is not heard.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace eng {

// A sound by name; the front end finds its data and tells the engine how long it plays. A clip
// with a `stagger` asked for again within that many seconds starts when they have passed
// (a row of stars, one after another) instead of being dropped.
struct AudioClip {
  std::string name;
  float stagger = 0;
  explicit operator bool() const { return !name.empty(); }
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(std::uint64_t voice, const AudioClip& clip, bool loop) = 0;
  // Fades the voice out over `fade` seconds; a one-shot voice that played to its end is over by
  // itself and gets no stop.
  virtual void Stop(std::uint64_t voice, float fade) = 0;
  virtual void SetPaused(bool paused) = 0;
};

class RecordingAudio final : public AudioBackend {
 public:
  void Play(std::uint64_t, const AudioClip& clip, bool) override { played.push_back(clip.name); }
  void Stop(std::uint64_t, float fade) override {
    ++stops;
    fades.push_back(fade);
  }
  void SetPaused(bool pause) override { paused = pause; }

  std::vector<std::string> played;
  int stops = 0;
  std::vector<float> fades;
  bool paused = false;
};

class AudioSource;

// The engine's sound system: plays through the back end and keeps the live voices.
class Audio {
 public:
  static constexpr float kRepeatGap = 0.04f;  // seconds
  static constexpr int kVoicesPerClip = 3;
  static constexpr float kEffectFade = 0.01f;  // seconds
  static constexpr float kLoopFade = 0.3f;

  explicit Audio(AudioBackend& backend) : backend_(&backend) {}
  AudioBackend& backend() { return *backend_; }

  bool paused() const { return paused_; }
  void SetPaused(bool paused);

  // How long the clip `name` plays, as its front end made it. A clip the engine was never told
  // of is logged once and taken as one second long.
  void SetClipSeconds(std::string_view name, float seconds);
  float ClipSeconds(const std::string& name);

  // Frame step: live voices advance while the sound is not paused.
  void Advance(float unscaled_delta);
  // Voices playing or waiting for their stagger, orphans included.
  int liveVoices() const { return static_cast<int>(voices_.size()); }

 private:
  friend class AudioSource;
  struct Voice {
    std::uint64_t id;
    AudioSource* source;  // null once the source is gone and the one-shot plays on
    AudioClip clip;
    bool loop;
    float elapsed;  // below 0 while the voice waits for its stagger
    float length;
    bool started;
  };
  void Start(AudioSource& source);
  // Whether `clip` may start now; `delay` is how long it must wait first.
  bool MayStart(const AudioClip& clip, bool loop, float& delay) const;
  void MakeRoomFor(const std::string& clip);
  void Finish(AudioSource& source);
  void Halt(const Voice& voice);
  // The source goes but its one-shot sound plays on to its end (a loop stops).
  void LetFinish(AudioSource& source);

  AudioBackend* backend_;
  bool paused_ = false;
  double clock_ = 0;  // seconds of unpaused sound
  std::uint64_t next_voice_ = 1;
  std::vector<Voice> voices_;  // oldest first
  std::map<std::string, double, std::less<>> last_start_;
  std::map<std::string, float, std::less<>> seconds_;
};

class AudioSource final : public Component {
 public:
  AudioClip clip;
  bool loop = false;

  // A looping sound never outlives its source, even one that was never switched on; a one-shot
  // sound whose object is removed plays on to its end (a monster's death cry, say).
  ~AudioSource() override { Stop(); }

  // Plays `clip` from its start; a disabled or inactive source stays silent, and so does one
  // whose clip the voice rules hold back (the source then keeps what it played).
  void Play();
  void Stop();
  bool isPlaying() const { return voice_ != 0; }
  // Which sound it plays: a new number for every start, 0 while silent.
  std::uint64_t voice() const { return voice_; }

  void OnDisabled() override;

 private:
  friend class Audio;
  std::uint64_t voice_ = 0;
};

}  // namespace eng
