// One level played start to end by the autoplayer or a human-like player in the run loop
// (`app::Play`): what came (waves, the kinds by template name) and how it ended. The level tests
// and the balancing table both use it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "common/autoplayer.h"
#include "common/human_profile.h"

namespace eng {
class Resources;
}

namespace app {

struct LevelRun {
  bool cleared = false;  // the level-clear dialog came up
  bool lost = false;     // three hearts lost or the child touched
  bool byChild = false;  // lost by touching the child
  int heartsLost = 0;
  float seconds = 0;                 // game time played
  int waves = 0;                     // waves started
  std::map<std::string, int> kinds;  // monsters and children seen, by template name
};

// Plays `level` with `seed` until the round ends or `limit_seconds` of game time pass; the
// autoplayer taps at most once every `frames_between_taps` frames.
LevelRun PlayLevel(eng::Resources& resources, int level, std::uint64_t seed,
                   int frames_between_taps = Autoplayer::kFramesBetweenTaps,
                   float limit_seconds = 900);
// The same with a human-like player of `profile`.
LevelRun PlayLevel(eng::Resources& resources, int level, std::uint64_t seed,
                   const HumanProfile& profile, float limit_seconds = 900);

}  // namespace app
