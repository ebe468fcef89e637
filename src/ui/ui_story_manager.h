// The in-game screen controller. While a story dialog is open, round-end checks wait.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

class UIStoryManager : public eng::Component {
 public:
  static inline bool isDialog = false;
  static inline eng::Ref<UIStoryManager> _instance;

  void OnCreate() override { _instance = this; }
};
