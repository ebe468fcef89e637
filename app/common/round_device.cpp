/*
 * Forwards vibration, the sleep timeout and links to the outer device, if any, and reckons the
 * time from the engine's own frames.
 */
#include "common/round_device.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"

namespace app {

void RoundDevice::Vibrate() {
  if (outer_ && !watching_) outer_->Vibrate();
}

void RoundDevice::SetSleepTimeout(int timeout) {
  if (outer_) outer_->SetSleepTimeout(timeout);
}

eng::DateTime RoundDevice::Now() const {
  const double seconds = engine_ ? engine_->time().unscaledTime() : 0;
  // A start of 10000 and 1.5 s of frames give 11500.
  return {start_ + std::llround(seconds * 1000)};
}

void RoundDevice::OpenURL(const std::string& url) {
  if (watching_) {
    eng::Log::Info("a watched run opens no link");
    return;
  }
  if (outer_) outer_->OpenURL(url);
}

}  // namespace app
