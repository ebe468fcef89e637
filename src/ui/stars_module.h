// A row of stars: the switch blocks of its object and its children, in hierarchy order.
#pragma once

#include <vector>

#include "platform/component.h"

class SwitchBlock;

class StarsModule : public eng::Component {
 public:
  // Lights the first `starsAmount` (at most as many as there are).
  void Show(int starsAmount);
  void Hide();

 private:
  std::vector<SwitchBlock*> Blocks() const;
};
