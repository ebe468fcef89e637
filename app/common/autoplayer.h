// A simple player for demos and long runs: taps the lowest monster it may smash (or a pickup
// that counts in the scene), never the child, and rests a finger on the huge boss until it is
// gone.
#pragma once

#include "platform/math.h"
#include "platform/ref.h"

namespace eng {
class Engine;
class Input;
}  // namespace eng

namespace app {

class Autoplayer {
 public:
  static constexpr int kFramesBetweenTaps = 14;

  // A slower player (more frames between taps) measures how hard a level is.
  explicit Autoplayer(int frames_between_taps = kFramesBetweenTaps)
      : framesBetweenTaps_(frames_between_taps) {}

  // Call before each frame: adds this frame's finger events to the engine's input.
  void Play(eng::Engine& engine);

 private:
  static constexpr int kTapFinger = 0;
  static constexpr int kHoldFinger = 1;

  void Tap(eng::Engine& engine);
  void Hold(eng::Engine& engine);
  void LiftAll(eng::Input& input);

  int framesBetweenTaps_;
  int frames_ = 0;
  bool tapping_ = false;
  eng::Vec2 tapped_at_;
  eng::ObjectRef held_;
  eng::Vec2 held_at_;
};

}  // namespace app
