// The geometry of the portrait play field, in world units: the camera shows y from -5 to 5
// and x from about -2.8 to 2.8; monsters enter above the top edge and walk down.
#pragma once

namespace field {

inline constexpr float kCameraZ = -10;
inline constexpr float kHalfWidth = 2.8125f;  // half the width the camera shows (5 x 9 / 16)
inline constexpr float kWallX = 3.05f;        // centre of each side wall, just off screen
inline constexpr float kWallWidth = 0.5f;
inline constexpr float kWallHeight = 30;
inline constexpr float kProbeOffset = 0.25f;  // distance of the four touch probes

// The spawn grid: row 1 just above the top edge, later rows farther up.
inline constexpr float kGridFirstRowY = 5.8f;
// A monster's picture apart, so that each monster of a wave can be told apart; survival's
// waves, thicker and faster, stand further apart still (its top row stays under the monsters'
// highest y, 14.5).
inline constexpr float kGridRowGap = 1.25f;
inline constexpr float kSurvivalRowGap = 2.0f;
inline constexpr float kGridColumnGap = 0.9f;

// The round controller's trigger area, along the bottom edge.
inline constexpr float kHeartAreaY = -5.7f;
inline constexpr float kHeartAreaWidth = 8;
inline constexpr float kHeartAreaHeight = 1;

}  // namespace field
