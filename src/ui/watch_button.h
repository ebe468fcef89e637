// A small watch button of the menu: beside a cleared level's stars (its `level`) or on a
// high-score row (its `scene` and `score`). It shows only while a kept run can be watched, and
// its action "Watch" asks the front end to show it.
#pragma once

#include <string>

#include "platform/component.h"

class WatchButton : public eng::Component {
 public:
  int level = 0;      // a level's best run; 0 for a high-score row
  std::string scene;  // a row's mode: "Survival" or "TimeMode"
  int score = 0;

  WatchButton();
  // Shown when there is a run to watch for what it now stands for.
  void Refresh();
  void Watch();

 private:
  bool Watchable() const;
};
