#include "common/replay.h"

#include <sstream>

#include "platform/input.h"

namespace app {
namespace {

constexpr float kScreenHeight = 1280;

bool ReadPhase(const std::string& word, ReplayTouch::Phase& out) {
  if (word == "down")
    out = ReplayTouch::Phase::Down;
  else if (word == "move")
    out = ReplayTouch::Phase::Move;
  else if (word == "up")
    out = ReplayTouch::Phase::Up;
  else
    return false;
  return true;
}

}  // namespace

Replay ParseReplay(std::string_view text) {
  Replay replay;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    ReplayTouch t;
    std::string phase, rest;
    std::istringstream frame(first);
    const bool ok = (frame >> t.frame) && frame.eof() && t.frame >= 1 &&
                    (words >> t.finger >> phase >> t.x >> t.y) && !(words >> rest) &&
                    ReadPhase(phase, t.phase);
    if (!ok) {
      replay.error = "line " + std::to_string(number) + ": \"" + line + "\"";
      return replay;
    }
    replay.touches.push_back(t);
  }
  return replay;
}

void Replay::Feed(std::int64_t frame, eng::Input& input) const {
  for (const ReplayTouch& t : touches) {
    if (t.frame != frame) continue;
    const eng::Vec2 at{t.x, kScreenHeight - t.y};
    switch (t.phase) {
      case ReplayTouch::Phase::Down:
        input.FingerDown(t.finger, at);
        break;
      case ReplayTouch::Phase::Move:
        input.FingerMove(t.finger, at);
        break;
      case ReplayTouch::Phase::Up:
        input.FingerUp(t.finger, at);
        break;
    }
  }
}

}  // namespace app
