// The controls over a run being watched: play and pause, 1x, 2x and 4x, restart, close, a bar of
// how far it has played, and the run's touches drawn as rings that fade where the finger was. The
// front end hands it the player's presses (the run's own touches come from its recording), plays
// as many of the run's frames as it says, and draws its items over the watched scene. It runs
// outside the watched engine, so pausing stops the run without a frame of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/run_recording.h"
#include "platform/render_list.h"

namespace app {

class WatchControls {
 public:
  enum class Ask { None, Restart, Close };
  static constexpr float kBarHeight = 150;  // reference pixels along the bottom

  explicit WatchControls(const RunRecording& run) : run_(run) {}

  // How many of the run's frames to play in this frame of the screen.
  int FramesNow() const;
  // Frame `frame` of the run was played.
  void Played(std::int64_t frame);
  // The run has ended: `verdict` is shown ("this run does not match"), or nothing when empty.
  void Ended(std::string verdict);
  // A press of the player at a point of the reference screen (pixels, bottom-left, y up).
  Ask Press(eng::Vec2 at);
  void Pause() { paused_ = true; }
  bool paused() const { return paused_; }

  // What to draw over the scene, in canvas units of the 720x1280 screen.
  std::vector<eng::DrawItem> Items() const;

 private:
  struct Ring {
    eng::Vec2 at;
    std::int64_t frame;
  };

  const RunRecording& run_;
  std::int64_t frame_ = 0;
  std::size_t next_event_ = 0;
  int speed_ = 1;
  bool paused_ = false;
  bool ended_ = false;
  std::string verdict_;
  std::vector<Ring> rings_;
};

}  // namespace app
