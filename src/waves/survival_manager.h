// The survival spawner (object tag "Survival").
#pragma once

#include "waves/mode_spawner.h"

class SurvivalManager : public ModeSpawner {
 public:
  static inline bool isdirection = false;
};
