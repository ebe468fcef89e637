// A short shake of the main camera (and so of the whole screen) each time its object is
// switched on: a lost heart is felt. The camera is back where it stood when the shake ends. With
// less motion asked for ("ReduceMotion"), there is no shake and the object's flash is softer.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace eng {
class Camera;
}

class ScreenShake : public eng::Component {
 public:
  static constexpr float kSeconds = 0.3f;
  static constexpr float kReach = 0.09f;      // world units at the start, easing to 0
  static constexpr float kPerSecond = 38;     // swings, in radians of the wave a second
  static constexpr float kSoftFlash = 0.45f;  // the flash's opacity with less motion

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void Stop();

  eng::ObjectRef camera_;
  eng::Vec3 rest_;
  float left_ = 0;
};
