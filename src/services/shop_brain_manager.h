// The brain shop of the menu; keeps a second copy of the brain balance of its own.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

class ShopBrainManager : public eng::Component {
 public:
  static inline int countBrainHit = 0;
  static inline eng::Ref<ShopBrainManager> instanceShop;

  void OnCreate() override { instanceShop = this; }
};
