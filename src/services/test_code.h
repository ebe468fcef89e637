// Shows the rate prompt when its scene starts, and again on `ResetRate`.
#pragma once

#include "platform/component.h"

class TestCode : public eng::Component {
 public:
  TestCode();
  void OnFirstFrame() override { ResetRate(); }
  void ResetRate();
};
