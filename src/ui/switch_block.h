// A block with two looks: `stateOn` shown for on, with a burst of `particle` and the sound of
// its own object, `stateOff` for off.
#pragma once

#include "platform/component.h"
#include "platform/particles.h"
#include "platform/ref.h"

class SwitchBlock : public eng::Component {
 public:
  eng::ObjectRef stateOn;
  eng::ObjectRef stateOff;
  eng::Ref<eng::ParticleSystem> particle;

  void enable(bool on);
};
