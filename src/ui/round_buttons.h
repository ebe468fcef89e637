// The end dialogs' own button actions; each clicks first. Retry and the way back let the
// dialog play its exit ("OverPlay") for half a second before the scene changes.
#pragma once

#include "platform/component.h"
#include "platform/routine.h"

class RoundButtons : public eng::Component {
 public:
  static constexpr float kExitSeconds = 0.5f;

  RoundButtons();

  void NextLevel();         // the level after this one
  void RetryGame();         // this play scene again
  void MenuGameSurvival();  // the menu, opening on the mode choice

 private:
  void Click();
  void PlayExit();
  eng::Routine DelayStartgame(float a);
  eng::Routine DelayMenugame(float a);
};
