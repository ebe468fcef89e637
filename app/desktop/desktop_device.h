// The desktop as a device: the screen is the 720x1280 reference screen (the window is
// letterboxed to it), vibration is a log line, the clock is the system's, links go to the
// desktop's own handler for them (SDL starts it directly, with no shell between), and a
// screen that must never sleep keeps the screen saver away.
#pragma once

#include <SDL.h>

#include <chrono>
#include <string>

#include "platform/device.h"
#include "platform/log.h"

namespace desktop {

class DesktopDevice final : public eng::Device {
 public:
  void Vibrate() override { eng::Log::Debug("device: vibrate"); }
  eng::Vec2 ScreenSize() const override { return {720, 1280}; }
  void SetSleepTimeout(int timeout) override {
    sleepTimeout = timeout;
    if (timeout == kNeverSleep) {
      SDL_DisableScreenSaver();
    } else {
      SDL_EnableScreenSaver();
    }
  }
  eng::DateTime Now() const override {
    using namespace std::chrono;
    return {duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()};
  }
  void OpenURL(const std::string& url) override {
    eng::Log::Info("opening " + url);
    if (SDL_OpenURL(url.c_str()) != 0)
      eng::Log::Warning("cannot open " + url + ": " + SDL_GetError());
  }

  int sleepTimeout = 0;
};

}  // namespace desktop
