// The desktop as a device: the screen is the canvas that fits the window (720 reference pixels
// across, 1280 or more high; the window is letterboxed to it), vibration is a log line, the clock
// is the system's, web and mail links go to the desktop's own handler for them (SDL starts it
// directly, with no shell between), and a screen that must never sleep keeps the screen saver away.
#pragma once

#include <SDL.h>

#include <chrono>
#include <string>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/quoted.h"
#include "platform/reference_screen.h"
#include "platform/url.h"

namespace desktop {

class DesktopDevice final : public eng::Device {
 public:
  void Vibrate() override { eng::Log::Debug("device: vibrate"); }
  eng::Vec2 ScreenSize() const override { return screen; }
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
  // Only web and mail links, as the page opens: never a file, a script or an option.
  void OpenURL(const std::string& url) override {
    if (!eng::IsOutsideLink(url)) {
      eng::Log::Warning("not opening " + eng::Quoted(url) + ": only web and mail links are opened");
      return;
    }
    eng::Log::Info("opening " + eng::Quoted(url));
    if (SDL_OpenURL(url.c_str()) != 0)
      eng::Log::Warning("cannot open " + eng::Quoted(url) + ": " + SDL_GetError());
  }

  eng::Vec2 screen = eng::kReferenceScreen;
  int sleepTimeout = 0;
};

}  // namespace desktop
