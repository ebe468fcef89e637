// The desktop as a device: the screen is the 720x1280 reference screen (the window is
// letterboxed to it), vibration is a log line, the clock is the system's.
#pragma once

#include <chrono>

#include "platform/device.h"
#include "platform/log.h"

namespace desktop {

class DesktopDevice final : public eng::Device {
 public:
  void Vibrate() override { eng::Log::Debug("device: vibrate"); }
  eng::Vec2 ScreenSize() const override { return {720, 1280}; }
  void SetSleepTimeout(int timeout) override { sleepTimeout = timeout; }
  eng::DateTime Now() const override {
    using namespace std::chrono;
    return {duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()};
  }

  int sleepTimeout = 0;
};

}  // namespace desktop
