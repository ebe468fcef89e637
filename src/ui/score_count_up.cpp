/*
 * Moves the shown score towards Score::score each frame, by a share of the gap or a least speed,
 * and drops at once when the score falls.
 */
#include "ui/score_count_up.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "play/score.h"

void ScoreCountUp::OnFrame() {
  const int target = Score::score;
  if (target < shown_) {
    shown_ = target;  // a new round starts from its own score
  } else if (target > shown_) {
    const float dt = engine().time().deltaTime();
    // With a frame of 1/64 s, a gap of 100 gives 18.75, rounded up to 19; a gap of 1 gives 2, cut
    // to 1, so the target is never passed.
    const double gap = static_cast<double>(target) - shown_;
    const double step = std::ceil(std::max(gap * std::min(1.0f, kCatchUpPerSecond * dt),
                                           static_cast<double>(kLeastPerSecond * dt)));
    shown_ = static_cast<int>(std::min(gap, step) + shown_);
  }
  if (eng::Text* label = text.get()) label->SetText("score " + std::to_string(shown_));
}
