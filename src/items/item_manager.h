// The item bar's keeper, one per play scene: each frame a button whose stock is below 1 takes
// no drags (those under way are cancelled) and shows its cover (its first child); a button with
// a stock takes drags again.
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
