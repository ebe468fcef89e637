// What every mode's spawner offers the monsters: the speed of the wave being released.
#pragma once

#include "platform/component.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

class ModeSpawner : public eng::Component {
 public:
  int speedGeneral = 0;
};

// The spawner object of the active scene, found by its object tag ("ReSpawm" in "Level",
// "Survival", "TimeMode"); nullptr in any other scene or when the scene has none.
eng::GameObject* FindModeSpawner(const eng::Engine& engine);
// The wave speed of that spawner's object, or `fallback` when it has no spawner.
float SpeedGeneralOf(const eng::GameObject* spawner, float fallback);
