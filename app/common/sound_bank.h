// Every sound the game plays, made at start-up from oscillators, noise and filters: there are no
// sound files. Each clip lasts until its sound has rung out and is levelled by its loudness.
// Synthesize("kill1") gives one clip; ToWav() wraps a clip as a WAVE file image that the mixer
// loads from memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Changes whenever some clip would come out otherwise: clips kept from another version are made
// again.
constexpr int kSynthesisVersion = 1;

// Uncompressed 16-bit audio; with more than one channel the samples are interleaved.
struct Pcm {
  int rate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;

  // Playing time in seconds; 0 for an empty clip.
  float seconds() const;
};

// What a clip is heard as: the effects are levelled alike, the music sits under them and ducks
// under the jingles.
enum class Category { kNone, kKill, kMonster, kItem, kCue, kJingle, kUi, kMusic };

// The clip called `clip` (one of ClipNames()), mono at 44.1 kHz and the same bytes on every run.
// An empty Pcm when there is no clip of that name.
Pcm Synthesize(std::string_view clip);

// How long Synthesize(clip) plays, found without making it (quick enough for start-up); 0 for
// an unknown name.
float ClipSeconds(std::string_view clip);

// The category of `clip`; kNone for an unknown name.
Category CategoryOf(std::string_view clip);

// A complete 16-bit PCM RIFF/WAVE file holding `pcm`.
std::string ToWav(const Pcm& pcm);

// The name of every clip: the sound effects, then "music", the background tune, which loops
// seamlessly.
const std::vector<std::string_view>& ClipNames();

}  // namespace app
