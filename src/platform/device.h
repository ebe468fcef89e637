// Device services: vibration, the screen size in pixels, the sleep time-out, the date and time,
// opening a link outside the game, and the system's wish for less motion.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/reference_screen.h"

namespace eng {

// Milliseconds since 1970-01-01 UTC.
struct DateTime {
  static constexpr std::int64_t kEarliest = std::numeric_limits<std::int64_t>::min();
  std::int64_t unixMillis = 0;
  friend auto operator<=>(DateTime, DateTime) = default;
};

class Device {
 public:
  static constexpr int kNeverSleep = -1;

  virtual ~Device() = default;
  virtual void Vibrate() = 0;
  virtual Vec2 ScreenSize() const = 0;
  virtual void SetSleepTimeout(int timeout) = 0;
  virtual DateTime Now() const = 0;
  // Hands the link to the platform (a browser or a mail program); nothing comes back.
  virtual void OpenURL(const std::string& url) = 0;
  // Whether the player asked the system for less motion on screen.
  virtual bool PrefersLessMotion() const { return false; }
};

// A device with no hardware: counts vibrations, and its clock moves only when told.
class HeadlessDevice final : public Device {
 public:
  void Vibrate() override { ++vibrations; }
  Vec2 ScreenSize() const override { return screen; }
  void SetSleepTimeout(int timeout) override { sleepTimeout = timeout; }
  DateTime Now() const override { return now; }
  void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
  bool PrefersLessMotion() const override { return lessMotion; }

  int vibrations = 0;
  bool lessMotion = false;
  std::vector<std::string> openedUrls;
  Vec2 screen = kReferenceScreen;
  int sleepTimeout = 0;
  DateTime now;
};

}  // namespace eng
