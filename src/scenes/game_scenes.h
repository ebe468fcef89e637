// Registers the game's scenes and animation controllers with an engine.
#pragma once

namespace eng {
class Engine;
}

void RegisterGameScenes(eng::Engine& engine);
