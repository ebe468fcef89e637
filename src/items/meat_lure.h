// The dropped meat lure. While it lies on the field the meat line is at its height, so zombies
// and dogs above it stand still; every zombie or dog that touches it is pulled towards it,
// wobbling, until its own walk takes it below the line.
#pragma once

#include <vector>

#include "items/each_item.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

class MeatLure final : public eng::Component {
 public:
  std::vector<eng::ObjectRef> zombieAndDog;  // in the order they touched it; may repeat
  eng::Ref<EachItem> eachItem;               // the meat button, owner of the meat line
  eng::ObjectRef meatBtb;
  float speedMove = 0;  // half the speed of the monster being pulled

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(eng::GameObject& other) override;

 private:
  float SpeedOf(const eng::GameObject& monster) const;
  // Flips the monster's facing, a step each 0.1 s, for 0.6 s after a pulled frame.
  eng::Routine DelayLure(eng::ObjectRef zombie);
};
