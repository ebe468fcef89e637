#include "items/each_item.h"

#include "platform/game_object.h"

float EachItem::MeatLine() const {
  const eng::GameObject* marker = meatEndedDrag.get();
  return marker ? marker->position().y : kNoMeatLine;
}

void EachItem::OnCreate() {
  instanceEI = this;
  if (eng::GameObject* marker = meatEndedDrag.get()) {
    eng::Vec3 p = marker->position();
    marker->SetPosition({p.x, kNoMeatLine, p.z});
  }
}
