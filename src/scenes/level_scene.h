// The scene "Level": the numbered levels.
#pragma once

namespace eng {
class Engine;
}

void BuildLevelScene(eng::Engine& engine);
