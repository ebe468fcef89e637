// Sound: clips, sources on objects, and the global pause. A back end makes the sound; the
// recording back end is silent and remembers what played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"

namespace eng {

// A sound by name; the front end finds its data. The length decides when it stops playing.
struct AudioClip {
  std::string name;
  float length = 1.0f;
  explicit operator bool() const { return !name.empty(); }
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(std::uint64_t voice, const AudioClip& clip, bool loop) = 0;
  virtual void Stop(std::uint64_t voice) = 0;
  virtual void SetPaused(bool paused) = 0;
};

class RecordingAudio final : public AudioBackend {
 public:
  void Play(std::uint64_t, const AudioClip& clip, bool) override { played.push_back(clip.name); }
  void Stop(std::uint64_t) override { ++stops; }
  void SetPaused(bool pause) override { paused = pause; }

  std::vector<std::string> played;
  int stops = 0;
  bool paused = false;
};

class AudioSource;

// The engine's sound system: plays through the back end and keeps the playing sources.
class Audio {
 public:
  explicit Audio(AudioBackend& backend) : backend_(&backend) {}
  AudioBackend& backend() { return *backend_; }

  bool paused() const { return paused_; }
  void SetPaused(bool paused);

  // Frame step: playing sources advance while the sound is not paused.
  void Advance(float unscaled_delta);

 private:
  friend class AudioSource;
  struct Orphan {
    std::uint64_t voice;
    float remaining;
  };
  std::uint64_t Start(AudioSource* source, const AudioClip& clip, bool loop);
  void Finish(AudioSource* source);
  // The source goes but its one-shot sound plays on to its end.
  void LetFinish(AudioSource* source);

  AudioBackend* backend_;
  bool paused_ = false;
  std::uint64_t next_voice_ = 1;
  std::vector<AudioSource*> playing_;
  std::vector<Orphan> orphans_;
};

class AudioSource final : public Component {
 public:
  AudioClip clip;
  bool loop = false;

  // A looping sound never outlives its source, even one that was never switched on; a one-shot
  // sound whose object is removed plays on to its end (a monster's death cry, say).
  ~AudioSource() override { Stop(); }

  // Plays `clip` from its start; a disabled or inactive source stays silent.
  void Play();
  void Stop();
  bool isPlaying() const { return voice_ != 0; }

  void OnDisabled() override;

 private:
  friend class Audio;
  std::uint64_t voice_ = 0;
  float elapsed_ = 0;
  bool looping_ = false;
  float length_ = 0;
};

}  // namespace eng
