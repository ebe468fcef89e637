// The level-mode spawner (object tag "ReSpawm").
#pragma once

#include "waves/mode_spawner.h"

class SpawmTranformAuto : public ModeSpawner {
 public:
  // Raised right after a monster of a diagonal wave is created.
  static inline bool isdirection = false;

  bool finalWaved = false;  // the last wave of the level has been released
};
