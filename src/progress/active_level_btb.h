// A level button of the level table; its shared value is the in-memory copy of "CurrentLevel".
#pragma once

#include "platform/component.h"

class ActiveLevelBtb : public eng::Component {
 public:
  static inline int currentLevel = 0;
};
