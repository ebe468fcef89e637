// Timed touches to play back: one per line, "frame finger phase x y", phase down, move or up,
// x and y in pixels of the 720x1280 reference screen from its top-left corner. Blank lines and
// lines starting with '#' are skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  std::vector<ReplayTouch> touches;  // in file order
  std::string error;                 // the first bad line, empty when all were read

  // Feeds the touches of `frame` (counted from 1) to the input, in file order.
  void Feed(std::int64_t frame, eng::Input& input) const;
};

Replay ParseReplay(std::string_view text);

}  // namespace app
