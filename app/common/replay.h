// Timed touches to play back: one per line, "frame finger phase x y", phase down, move or up,
// x and y in pixels of the 720x1280 reference screen from its top-left corner, fingers 0 to 31.
// Blank lines and lines starting with '#' are skipped. A replay file is at most 16 MiB.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/quoted.h"
#include "platform/reference_screen.h"

namespace eng {
class Input;
}

namespace app {

struct ReplayTouch {
  std::int64_t frame = 0;
  int finger = 0;
  enum class Phase { Down, Move, Up } phase = Phase::Down;
  float x = 0;
  float y = 0;
};

struct Replay {
  static constexpr std::size_t kLargestFile = 16 << 20;
  static constexpr int kFingers = 32;
  // Farther off the screen than this (in pixels) a touch is a fault of the file.
  static constexpr float kFarthest = 100000;

  std::vector<ReplayTouch> touches;  // by frame, in file order within a frame
  std::string error;                 // the first bad line (quoted safely), empty when all were read

  // Feeds the touches of `frame` (counted from 1) to the input, in file order, on a screen
  // `screen_height` high (y is counted from its top).
  void Feed(std::int64_t frame, eng::Input& input,
            float screen_height = eng::kReferenceScreen.y) const;
};

Replay ParseReplay(std::string_view text);

// The replay in the file at `path`; `error` says why when it cannot be read or is too large.
Replay ReadReplayFile(const std::string& path);

// A bad line is shown as the engine quotes any outside text.
using eng::Quoted;

}  // namespace app
