// The mother boss: killed by touch, she releases a child. Her behaviour comes with the waves.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class MotherChildBOSS : public eng::Component {
 public:
  int speed = 0;
  eng::Template cadaver;
  eng::Template child;             // copied at tranformShowChild when a touch kills her
  eng::ObjectRef reSpawm;
  eng::ObjectRef tranformShowChild;
  float pos = 0;
  eng::Template cadaverLighting;
  float posX = 0;
  float posY = 0;
};
