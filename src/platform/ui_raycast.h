// The pointer ray of the user interface: which widget a point of the screen falls on.
#pragma once

#include "platform/math.h"

namespace eng {

class Engine;
class GameObject;

// The topmost shown image or text whose rectangle holds `canvas_point` (canvas units), over all
// canvases: a higher sorting order first, then the one drawn later. Widgets under a group that
// lets rays through are passed over. nullptr when there is none.
GameObject* RaycastUI(const Engine& engine, Vec2 canvas_point);

}  // namespace eng
