// Removes its object `timer` seconds after its first frame.
#pragma once

#include "platform/component.h"

class DestroyBasic : public eng::Component {
 public:
  float timer = 0;

  void OnFirstFrame() override;
};
