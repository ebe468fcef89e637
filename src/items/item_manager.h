// The item bar's keeper, one per play scene: each frame a button whose stock is 0 takes no
// drags and shows its cover (its first child); a button with a stock takes drags again.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

class ItemManager final : public eng::Component {
 public:
  eng::ObjectRef meat;
  eng::ObjectRef lighting;
  eng::ObjectRef bomb;
  bool isMeat = false;  // the empty state has been applied to that button
  bool isLighting = false;
  bool isBomb = false;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  static void Keep(eng::GameObject* button, int count, bool& emptied);
};
