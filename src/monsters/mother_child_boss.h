// The mother boss: walks straight down at the wave's speed and removes itself once it has left
// its bounds. A touch that kills her leaves a copy of `child` at `tranformShowChild`.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class MotherChildBOSS : public eng::Component {
 public:
  int speed = 0;           // world units per second
  eng::Template cadaver;   // corpse left by a touch or the bomb
  eng::Template child;     // copied at tranformShowChild when a touch kills her
  eng::ObjectRef reSpawm;  // the spawner of the mode being played
  eng::ObjectRef tranformShowChild;
  float pos = 0;                  // lowest y
  eng::Template cadaverLighting;  // corpse left by lightning
  float posX = 0;                 // largest distance of x from 0
  float posY = 0;                 // highest y

  void OnFirstFrame() override;
  void OnFrame() override;
};
