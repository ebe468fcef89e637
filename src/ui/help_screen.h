// The help screen: pages that teach the rules with pictures, turned by a finger or the arrows.
// "Open" shows it over the title menu (which the menu controller hides); "Close", its back
// button or the back key plays its exit and brings the title menu back.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/scroll_rect.h"

class HelpScreen : public eng::Component {
 public:
  // The title menu takes this long to leave; the screen cannot be closed sooner.
  static constexpr float kLeaveSeconds = 0.5f;

  eng::ObjectRef titleMenu;
  eng::Ref<eng::ScrollRect> pages;

  HelpScreen();

  void Open();
  void Close();
  void OnFrame() override;

 private:
  eng::Routine Leave();

  double openedAt_ = 0;
  bool closing_ = false;
};
