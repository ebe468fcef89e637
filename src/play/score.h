// The score keeper. Its shared values are the running score and the copy of "coinScore".
#pragma once

#include "platform/component.h"

class Score : public eng::Component {
 public:
  static inline int score = 0;
  static inline int coinScore = 0;
};
