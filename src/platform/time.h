// Frame time and the global time scale. Scaled time stands still while the scale is 0.
#pragma once

#include <cstdint>

namespace eng {

class Time {
 public:
  // Scaled seconds of the current frame.
  float deltaTime() const { return delta_ * scale_; }
  float unscaledDeltaTime() const { return delta_; }
  // Scaled seconds since the engine started.
  double time() const { return time_; }
  double unscaledTime() const { return unscaled_time_; }
  float timeScale() const { return scale_; }
  void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  std::int64_t frameCount() const { return frame_; }
  // The longest frame the game ever sees; a longer stall is cut to this.
  static constexpr float kMaxDelta = 1.0f / 10.0f;

  // Advances to the next frame; called by the engine only.
  void BeginFrame(float real_delta) {
    delta_ = real_delta < 0 ? 0 : (real_delta > kMaxDelta ? kMaxDelta : real_delta);
    time_ += static_cast<double>(delta_) * scale_;
    unscaled_time_ += delta_;
    ++frame_;
  }

 private:
  float delta_ = 0;
  float scale_ = 1;
  double time_ = 0;
  double unscaled_time_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace eng
