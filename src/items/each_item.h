// A button of the item bar. The meat button's marker gives the meat line: its world y is 15
// while no meat lure lies on the field, the drop height while one does.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

class EachItem : public eng::Component {
 public:
  static constexpr float kNoMeatLine = 15;
  static inline eng::Ref<EachItem> instanceEI;

  eng::ObjectRef meatEndedDrag;

  // The world y of the meat line; 15 when the marker is missing.
  float MeatLine() const;

  void OnCreate() override;
};
