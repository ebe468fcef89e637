// The objects every play scene shares: camera, background panel (its layer is the play state),
// side walls, screen-edge markers, the canvas (shown over the camera) with the ten combo badges,
// the touch handler and the item bar. Every play scene starts with the diagonal flags of all
// spawners lowered.
#pragma once

#include "scenes/monster_tuning.h"

class CheckMultiTouch;

namespace eng {
class Button;
class Engine;
class GameObject;
class Image;
class RectTransform;
}  // namespace eng

// What a play scene builds on, as BuildPlayField made it.
struct PlayField {
  eng::GameObject& canvas;              // the user interface root: HUD, item bar, dialogs
  CheckMultiTouch& touch;               // the touch handler
  eng::Image& background;               // the background panel, whose layer is the play state
  eng::Button* rewardButton = nullptr;  // the item bar's reward button
};

PlayField BuildPlayField(eng::Engine& engine, const templates::TouchPoints& points);

// A HUD piece of the scene: the touch handler's combo badges never cover it.
void KeepBadgesClearOf(CheckMultiTouch& touch, eng::RectTransform& piece);
