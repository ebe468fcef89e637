// The high-score list of the mode being played, on its game-over dialog: each row's score ("-"
// for an entry not yet made, whose saved value is 0), kept up to date while the dialog shows, so a
// best made after the round ended joins it at once.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class Score;

class ModeHighScores : public eng::Component {
 public:
  eng::Ref<Score> score;                      // the scene's score keeper, which holds the lists
  std::vector<eng::Ref<eng::Text>> listText;  // one score text per entry

  void OnFrame() override;

 private:
  std::vector<int> shown_;
};
