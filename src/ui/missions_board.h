// The missions dialog's board: the achievement goals the player is closest to, each with its
// badge and a bar of the counter against the next tier, as they stand when the dialog opens.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/slider.h"
#include "platform/widgets.h"

class MissionsBoard : public eng::Component {
 public:
  // One per achievement counter, in counter order: its tiers' thresholds and goals, its badge icon.
  struct Mission {
    std::vector<int> thresholds;
    std::vector<std::string> goals;
    std::string icon;
  };
  // One row of the board; a row with no goal to show is hidden.
  struct Row {
    eng::ObjectRef row;
    eng::Ref<eng::Text> goal;
    eng::Ref<eng::Text> count;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Slider> bar;
  };

  static constexpr const char* kAllDoneIcon = "menu/icon_star";

  std::vector<Mission> missions;
  std::vector<Row> rows;

  void OnEnabled() override { Fill(); }
  void Fill();
};
