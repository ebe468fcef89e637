// Starts its object's looping music before the first frame when the music setting is on.
#pragma once

#include "platform/component.h"

class BackgroundMusic : public eng::Component {
 public:
  void OnFirstFrame() override;
};
