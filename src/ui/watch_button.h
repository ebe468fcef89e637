// A small watch button of the menu: beside an open level's stars (its `level`), on a high-score
// row (its `scene` and `score`) or on a row of the daily list (its `day`). It shows only while a
// run is kept for what it now stands for, and its action "Watch" asks the front end to show it; a
// run from an older version shows the button greyed, taking no press, with `olderLabel` beside it.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "progress/watchable_runs.h"

namespace eng {
class Button;
}

class WatchButton : public eng::Component {
 public:
  int level = 0;      // a level's best run; 0 for a row
  std::string scene;  // a high-score row's mode: "Survival" or "TimeMode"
  int day = 0;        // a daily row's day; 0 for the others
  int score = 0;
  eng::Ref<eng::Button> press;
  eng::ObjectRef olderLabel;

  WatchButton();
  // Shown when a run is kept for what it now stands for.
  void Refresh();
  void Watch();

 private:
  WatchableRuns::Kept KeptNow() const;
};
