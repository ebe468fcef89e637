// The dropped lightning: a band across the field at the drop height. Every monster whose body
// enters it during the item's lifetime is killed: a lightning corpse (none for the huge boss)
// and the kind's points. The child, pickups and other items are left alone.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

class CheckMultiTouch;

class Lighting final : public eng::Component {
 public:
  eng::Ref<CheckMultiTouch> checkMultiTouch;
  eng::ObjectRef multi;

  void OnFirstFrame() override;
  void OnTriggerEnter(eng::GameObject& other) override;
};
