// The round controller: hearts, the time-rush clock and the end of a round. Its shared values
// are read by the touch handler, the score keeper and the monsters.
#pragma once

#include "platform/component.h"

class CheckHeart : public eng::Component {
 public:
  static inline int myheart = 0;        // hearts lost this round, 0 to 3; 3 loses the round
  static inline int comboInt = 0;       // kills by touch without a miss in between
  static inline int timerDefault = 0;   // seconds left on the time-rush clock
  static inline bool overgameIs = false;
};
