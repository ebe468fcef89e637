// A small dialog widget reachable from anywhere through its handle.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

class DialogCall : public eng::Component {
 public:
  static inline eng::Ref<DialogCall> instanceDialogCall;

  void OnCreate() override { instanceDialogCall = this; }
};
