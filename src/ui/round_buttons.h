// The end dialogs' own button actions; each clicks first.
#pragma once

#include "platform/component.h"

class RoundButtons : public eng::Component {
 public:
  RoundButtons();

  void NextLevel();    // the level after this one
  void ReplayScene();  // this scene again
  void BackToMenu();

 private:
  void Click();
};
