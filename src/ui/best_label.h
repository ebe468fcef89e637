// The timed modes' best score in the HUD ("best 1200"): the mode's saved best, or the running
// score once it beats it, so the player sees the record fall as it happens.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class Score;

class BestLabel : public eng::Component {
 public:
  eng::Ref<Score> score;  // the scene's score keeper, which holds the saved best
  eng::Ref<eng::Text> text;

  void OnFrame() override;

 private:
  int shown_ = -1;
};
