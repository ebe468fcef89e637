// The brain-pack purchase flow. Its copy of the brain balance is the one most of the game uses.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

class IAPZombie : public eng::Component {
 public:
  static inline int countBrainHit = 0;
  static inline eng::Ref<IAPZombie> instanceShop;

  void OnCreate() override { instanceShop = this; }
};
