// The menu controller. Its shared values carry the chosen level, where to return in the menu,
// and the in-memory copies of the three item stocks.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

class UIManager : public eng::Component {
 public:
  static inline int level = 0;
  static inline bool isMenuLevel = false;
  static inline bool isMenuSurvival = false;
  static inline int countMeat = 3;
  static inline int countLighting = 3;
  static inline int countBomb = 3;
  static inline eng::Ref<UIManager> instance;

  void OnCreate() override { instance = this; }
};
