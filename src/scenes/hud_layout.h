// Where the HUD of the play scenes stands: a translucent strip along the top of the screen in
// two rows, each piece in a slot of its own that no other slot touches. Slots are anchored at
// the top-left corner of the 720x1280 reference screen (x to the right, y up, so below the top
// edge is negative); `at` is the slot's centre.
#pragma once

#include "platform/math.h"
#include "platform/reference_screen.h"

namespace hud {

struct Slot {
  eng::Vec2 at;
  eng::Vec2 size;
  float font = 0;  // for a text slot
};

inline constexpr eng::Vec2 kTopLeft{0, 1};

// The strip behind both rows, opaque: the field's camera draws below it, so monsters walk in
// from under its edge (on a taller screen it is FieldBand's height).
inline constexpr Slot kStrip{{eng::kReferenceScreen.x / 2, -78}, {eng::kReferenceScreen.x, 156}};
// The item bar's backing along the bottom edge.
inline constexpr float kBarHeight = 196;
// The field's camera shows world y -5 to 5 from this height of the screen up to the strip, so
// that the round's heart line (0.2 world units lower) lies just over the bar.
inline constexpr float kFieldBottom = 220;
inline constexpr float kScreenHeight = eng::kReferenceScreen.y;
inline constexpr float kScreenWidth = eng::kReferenceScreen.x;
// On a taller screen the strip keeps to the top and the bar to the bottom, and the field grows
// between them as long as this much of the world's width stays in sight (the side walls stand at
// 3.05); a taller screen still gives the rest to the strip and the bar.
inline constexpr float kLeastHalfWidth = 3;

// Where the field's camera draws on a canvas `height` high, and how high the strip and the bar's
// backing stand so that they meet it.
struct FieldBand {
  float bottom, top;
  float strip, bar;
};
inline constexpr FieldBand FieldBandOn(float height) {
  const float most = kScreenWidth * 5 / kLeastHalfWidth;  // canvas units for ten world units
  const float strip = kStrip.size.y;
  const float room = height - strip - kFieldBottom;
  const float spare = room > most ? (room - most) / 2 : 0;
  return {kFieldBottom + spare, height - strip - spare, strip + spare, kBarHeight + spare};
}

// Row 1: the pause button, the running score (left-aligned, so it grows to the right and never
// drifts), the three hearts (the first one lost is the rightmost) or the time-rush clock.
inline constexpr float kRow1Y = -50;
inline constexpr Slot kPause{{62, kRow1Y}, {90, 90}};  // 48 CSS pixels across on a phone
inline constexpr Slot kScore{{282, kRow1Y}, {340, 60}, 40};
inline constexpr Slot kHeart{{666, kRow1Y}, {60, 54}};
inline constexpr float kHeartGap = 68;
inline constexpr Slot kClock{{598, kRow1Y}, {196, 64}, 52};

// Row 2: the level label (in time rush the mode's name), the wave bar with its label on it (in
// the timed modes the best score on its plate), the brains picked up.
inline constexpr float kRow2Y = -118;
inline constexpr Slot kLevelLabel{{130, kRow2Y}, {212, 44}, 32};
inline constexpr Slot kWaveBar{{398, kRow2Y}, {300, 34}};
inline constexpr Slot kWaveLabel{{398, kRow2Y}, {300, 34}, 28};
inline constexpr Slot kBest{{398, kRow2Y}, {300, 40}};
inline constexpr Slot kBestLabel{{410, kRow2Y}, {250, 40}, 28};
inline constexpr Slot kBonus{{628, kRow2Y}, {136, 44}, 32};

// On a strip `extra` taller than kStrip the rows spread out evenly, so that no empty band is left
// under them: the first row moves down by a third of the extra height, the second by two thirds.
inline constexpr float RowYOn(float y, float extra) {
  if (y == kRow1Y) return y - extra / 3;
  if (y == kRow2Y) return y - extra * 2 / 3;
  return y;
}

// The widest glyph of the game font, in font heights: a text of n characters fits a slot when
// n x this x font <= the slot's width.
inline constexpr float kWidestGlyph = 0.7f;

}  // namespace hud
