#include "play/badge_placement.h"

#include <algorithm>

namespace {

constexpr float kGapBelowHud = 6;

float ShiftInto(float lo, float hi, float inner_lo, float inner_hi) {
  if (inner_lo < lo) return lo - inner_lo;
  if (inner_hi > hi) return hi - inner_hi;
  return 0;
}

}  // namespace

eng::Vec2 BadgeShiftIntoView(eng::Rect badge, const eng::Rect& screen,
                             const std::vector<eng::Rect>& hud) {
  const eng::Vec2 start = badge.min;
  badge.min.x += ShiftInto(screen.min.x, screen.max().x, badge.min.x, badge.max().x);
  badge.min.y += ShiftInto(screen.min.y, screen.max().y, badge.min.y, badge.max().y);
  // Each pass drops the badge under one piece it covers; the pieces are few.
  for (std::size_t pass = 0; pass <= hud.size(); ++pass) {
    auto covered = std::find_if(hud.begin(), hud.end(),
                                [&badge](const eng::Rect& piece) { return badge.Overlaps(piece); });
    if (covered == hud.end()) break;
    badge.min.y = covered->min.y - kGapBelowHud - badge.size.y;
  }
  return badge.min - start;
}
