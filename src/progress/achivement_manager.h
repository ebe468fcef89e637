// The achievement screen of the menu: when it is created it reads the ten counters and marks
// every badge whose tier the counter has reached or passed with the unlocked picture.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "progress/achievement_lists.h"

class AchivementManager : public eng::Component, public AchievementLists {
 public:
  std::string Unlock;  // the picture of a reached badge

  void OnCreate() override;

  // Marks badges 0 to i for every tier i whose threshold the counter has reached.
  void CheckActiveObject3(int objectInt, std::vector<eng::ObjectRef>& objectArray,
                          const std::vector<int>& value);
};
