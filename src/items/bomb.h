// The dropped bomb: a blast circle around the drop point. Every monster on screen (strictly
// between the "CheckDown" and "CheckUp" markers) whose body enters it during the item's
// lifetime is killed: a corpse at a random turn (none for the huge boss) and the kind's points.
// The child, pickups and other items are left alone.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

class CheckMultiTouch;

class Bomb final : public eng::Component {
 public:
  eng::Ref<CheckMultiTouch> checkMultiTouch;
  eng::ObjectRef multi;

  void OnFirstFrame() override;
  void OnTriggerEnter(eng::GameObject& other) override;

 private:
  bool OnScreen(const eng::GameObject& other) const;
};
