/*
 * Enabling notes the camera's resting place and starts a countdown. Each frame sets the camera at
 * an offset from that rest, not from its last position, so no error builds up. Stop() puts it
 * back, when the time is up or on disabling.
 */
#include "ui/screen_shake.h"

#include <cmath>

#include "core/access_settings.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/widgets.h"

void ScreenShake::OnEnabled() {
  // Asked for less motion, the screen stays still and the flash is softer.
  if (access_settings::ReduceMotion(engine().prefs(), engine().device().PrefersLessMotion())) {
    if (auto* flash = gameObject().GetComponent<eng::Image>()) {
      eng::Color soft = flash->color();
      soft.a = kSoftFlash;
      flash->SetColor(soft);
    }
    return;
  }
  eng::Camera* camera = engine().MainCamera();
  if (!camera) return;
  camera_ = &camera->gameObject();
  rest_ = camera->gameObject().position();
  left_ = kSeconds;
}

void ScreenShake::OnDisabled() {
  Stop();
}

void ScreenShake::OnFrame() {
  eng::GameObject* camera = camera_.get();
  if (left_ <= 0 || !camera) return;
  left_ -= engine().time().deltaTime();
  if (left_ <= 0) return Stop();
  const float phase = (kSeconds - left_) * kPerSecond;
  // Fades evenly with the time left: at 0.15 s of 0.3 s the reach is 0.045. The factor 1.3 below
  // gives the axes different rates, so the path is no plain ellipse.
  const float reach = kReach * left_ / kSeconds;
  camera->SetPosition(
      {rest_.x + reach * std::sin(phase), rest_.y + reach * std::cos(phase * 1.3f), rest_.z});
}

void ScreenShake::Stop() {
  if (eng::GameObject* camera = camera_.get()) camera->SetPosition(rest_);
  left_ = 0;
  // Emptied so that a later Stop() does not move the camera again.
  camera_ = {};
}
