// A few moments of play as sound alone: which clips start when, played through the engine's
// voice rules and the game's own mixer, rendered to samples. The sound-measuring tool writes them
// out; a test holds every one of them under full scale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// One sound asked for `at` seconds in, each from a source of its own; a loop plays until `until`
// (0: to the end).
struct Cue {
  double at;
  std::string clip;
  float stagger = 0;
  bool loop = false;
  double until = 0;
};

struct MixScript {
  std::string_view name;
  double seconds;
  std::vector<Cue> cues;
};

const std::vector<MixScript>& ScriptedMixes();

// The script's sound, mono at 44.1 kHz with full scale at 1, from frames of 1/60 s.
std::vector<float> RenderMix(const MixScript& script);

}  // namespace app
