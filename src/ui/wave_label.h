// The label on the wave bar: the wave under way out of the level's waves ("wave 3/8"), and
// "final wave" once the last one has come.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class WaveLabel : public eng::Component {
 public:
  eng::Ref<eng::Text> text;

  void OnFrame() override;
};
