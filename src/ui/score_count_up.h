// The running score as the player sees it: it counts up to `Score.score` in a fraction of a
// second instead of jumping, so every kill is seen adding to it. It writes after the score
// keeper and the round controller, in the same form ("score 120").
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class ScoreCountUp : public eng::Component {
 public:
  static constexpr float kCatchUpPerSecond = 12;  // share of the gap closed per second
  static constexpr float kLeastPerSecond = 90;    // points a second at the least

  eng::Ref<eng::Text> text;

  void OnFrame() override;
  int shown() const { return shown_; }

 private:
  int shown_ = 0;
};
