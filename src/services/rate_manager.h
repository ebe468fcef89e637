// The rate prompt.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

class RateManager : public eng::Component {
 public:
  static inline eng::Ref<RateManager> _instance;

  void OnCreate() override { _instance = this; }
};
