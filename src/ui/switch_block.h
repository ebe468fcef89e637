// A block with two looks: `stateOn` shown for on, with a burst of `particle` and the sound of
// its own object, `stateOff` for off. A burst left switched off by the scene stays still until
// the block is first lit.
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
