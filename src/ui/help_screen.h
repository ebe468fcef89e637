// The help screen: pages that teach the rules with pictures, turned by a finger or the arrows
// (the arrow on to a next page only while there is one). "Open" shows it over the title menu
// (which the menu controller hides); "Close", its back button or the back key plays its exit and
// brings the title menu back; "Play", on the last page, goes on to the mode choice.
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
  eng::ObjectRef nextArrow;  // hidden on the last page
  eng::ObjectRef menu;       // the menu controller's object, which opens the mode choice

  HelpScreen();

  void Open();
  void Close();
  void Play();
  void OnFrame() override;

 private:
  eng::Routine Leave();

  double openedAt_ = 0;
  bool closing_ = false;
};
