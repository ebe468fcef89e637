// The label on the wave bar: the wave under way out of the level's waves ("wave 3/8"), and
// "final wave" once the last one has come. Before the first wave (under an opening dialog, say)
// it reads the first one out of the level's count.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class LevelManager;

class WaveLabel : public eng::Component {
 public:
  eng::Ref<eng::Text> text;
  eng::Ref<LevelManager> level;  // the level's data, which knows its waves from the start

  void OnFrame() override;
};
