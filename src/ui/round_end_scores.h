// What a timed mode's game-over dialog shows the moment it opens, whatever ended the round: the
// round's score, the best (the saved one, or this round's if higher) and the clock stopped where
// the round ended. The score keeper records the round when its clock runs out, as before; this
// only shows.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class Score;

class RoundEndScores : public eng::Component {
 public:
  eng::Ref<Score> score;             // the scene's score keeper
  eng::Ref<eng::Text> scoreText;     // the dialog's score column
  eng::Ref<eng::Text> bestText;      // the dialog's best column
  eng::Ref<eng::Text> clock;         // the running clock, hidden while the dialog shows
  eng::Ref<eng::Text> stoppedClock;  // the clock as it stood, in its place

  void OnEnabled() override;
  void OnDisabled() override;
};
