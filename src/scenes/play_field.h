// The objects every play scene shares: camera, background panel (its layer is the play state),
// side walls, screen-edge markers, the canvas with the ten combo badges, the touch handler and
// the meat button.
#pragma once

namespace eng {
class Engine;
}

void BuildPlayField(eng::Engine& engine);
