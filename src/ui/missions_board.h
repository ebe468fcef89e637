// The missions dialog's board: the achievement goals the player is closest to, each with the
// counter against the next tier, as they stand when the dialog opens.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class MissionsBoard : public eng::Component {
 public:
  // One per achievement counter, in counter order: its tiers' thresholds and goals.
  struct Mission {
    std::vector<int> thresholds;
    std::vector<std::string> goals;
  };

  std::vector<Mission> missions;
  std::vector<eng::Ref<eng::Text>> rows;

  void OnEnabled() override { Fill(); }
  void Fill();
};
