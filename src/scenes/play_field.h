// The objects every play scene shares: camera, background panel (its layer is the play state),
// side walls, screen-edge markers, the canvas (shown over the camera) with the ten combo badges,
// the touch handler and the item bar. Every play scene starts with the diagonal flags of all
// spawners lowered.
#pragma once

#include "scenes/monster_tuning.h"

namespace eng {
class Engine;
class RectTransform;
}  // namespace eng

void BuildPlayField(eng::Engine& engine, const templates::TouchPoints& points);

// A HUD piece of the scene: combo badges never cover it.
void KeepBadgesClearOf(eng::Engine& engine, eng::RectTransform& piece);
