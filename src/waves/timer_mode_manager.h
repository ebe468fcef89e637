// The time-rush spawner (object tag "TimeMode").
#pragma once

#include "waves/mode_spawner.h"

class TimerModeManager : public ModeSpawner {
 public:
  static inline bool isdirection = false;
};
