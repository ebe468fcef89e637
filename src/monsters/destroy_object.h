// Removes its object `timer` seconds after its first frame, fading its picture out by 0.01
// of opacity per frame meanwhile (so a picture is clear after 100 frames).
#pragma once

#include "platform/component.h"

class DestroyObject : public eng::Component {
 public:
  float timer = 0;
  float a = 1;  // current opacity

  void OnFirstFrame() override;
  void OnFrame() override;
};
