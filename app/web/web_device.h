// The browser as a device: the screen is the canvas that fits the page's safe area (720
// reference pixels across, 1280 or more high; the page letterboxes it), vibration and keeping the
// screen awake go to the browser where it offers them, the clock is the page's, links open in a new
// tab, and the wish for less motion is the browser's.
#pragma once

#include <emscripten/html5.h>

#include "platform/device.h"
#include "platform/reference_screen.h"
#include "web/host.h"

namespace web {

class WebDevice final : public eng::Device {
 public:
  void Vibrate() override { tt_host_vibrate(); }
  eng::Vec2 ScreenSize() const override { return screen; }
  void SetSleepTimeout(int timeout) override { tt_host_keep_awake(timeout == kNeverSleep); }
  eng::DateTime Now() const override { return {static_cast<std::int64_t>(emscripten_date_now())}; }
  void OpenURL(const std::string& url) override { tt_host_open_url(url.c_str()); }
  bool PrefersLessMotion() const override { return tt_host_less_motion() != 0; }

  eng::Vec2 screen = eng::kReferenceScreen;
};

}  // namespace web
