// The device a recorded round sees, so that playing it back sees the same: the front end's own
// device for vibration and the screen's sleep, a clock that runs with the round's frames from the
// moment it started, and the screen size and the wish for less motion of the round (less motion
// stills the screen's shake, which moves where a touch lands). Links go out only from a round
// being played; one being watched opens nothing.
#pragma once

#include <cstdint>

#include "platform/device.h"

namespace eng {
class Engine;
}

namespace app {

class RoundDevice final : public eng::Device {
 public:
  // `outer` may be null (nothing vibrates, nothing opens).
  RoundDevice(eng::Device* outer, std::int64_t start_millis, eng::Vec2 screen, bool less_motion,
              bool watching)
      : outer_(outer),
        start_(start_millis),
        screen_(screen),
        less_motion_(less_motion),
        watching_(watching) {}
  // The clock follows this engine's frames.
  void Follow(const eng::Engine& engine) { engine_ = &engine; }

  void Vibrate() override;
  eng::Vec2 ScreenSize() const override { return screen_; }
  void SetSleepTimeout(int timeout) override;
  eng::DateTime Now() const override;
  void OpenURL(const std::string& url) override;
  bool PrefersLessMotion() const override { return less_motion_; }

 private:
  eng::Device* outer_;
  std::int64_t start_;
  eng::Vec2 screen_;
  bool less_motion_;
  bool watching_;
  const eng::Engine* engine_ = nullptr;
};

}  // namespace app
