/*
 * Works out how far a badge must move to be seen whole and uncovered. It is first pushed into the
 * screen on both axes; after that only its height changes, trying the candidate heights from the
 * nearest outwards.
 */
#include "play/badge_placement.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGapBelowHud = 6;

// Against 0 to 720, a span of 650 to 750 gives -30. A span too long to fit has its low end lined
// up if that end sticks out.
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
  auto clear = [&](float y) {
    eng::Rect at = badge;
    at.min.y = y;
    return y >= screen.min.y && at.max().y <= screen.max().y &&
           std::none_of(hud.begin(), hud.end(),
                        [&at](const eng::Rect& piece) { return at.Overlaps(piece); });
  };
  // Where it stands, or just below or just above a piece: the nearest of these that is clear.
  std::vector<float> heights{badge.min.y};
  for (const eng::Rect& piece : hud) {
    // For a piece from 1100 to 1200 and a badge 80 high, the candidates are 1014 and 1206.
    heights.push_back(piece.min.y - kGapBelowHud - badge.size.y);
    heights.push_back(piece.max().y + kGapBelowHud);
  }
  const float y = badge.min.y;
  // The present height has distance 0 and comes first; on a tie the stable sort keeps below ahead
  // of above.
  std::stable_sort(heights.begin(), heights.end(),
                   [y](float a, float b) { return std::fabs(a - y) < std::fabs(b - y); });
  const auto spot = std::find_if(heights.begin(), heights.end(), clear);
  if (spot != heights.end()) badge.min.y = *spot;
  return badge.min - start;
}
