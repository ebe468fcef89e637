// The menu scene "Start" headless, built from the shipped layout: saved keys are set before it
// opens, its widgets are found by name and pressed through the screen like a finger, and the
// back key goes down as the platform's.
#pragma once

#include <string>
#include <string_view>

#include "support/play_fixture.h"
#include "ui/ui_manager.h"

namespace tt_test {

class MenuFixture : public PlayFixture {
 protected:
  // Builds "Start" and runs its first frame.
  void OpenMenu();
  // The menu opened with `level` as the highest open level, on the mode choice.
  void OpenModes(int level);
  UIManager& menu() const;
  // The widget of that name in the scene (a failed test when there is none).
  eng::GameObject& Widget(std::string_view name) const;
  bool Showing(std::string_view name) const;
  // A finger down and up on the middle of the widget as it is shown now, one frame each.
  void Click(std::string_view name);
  void Click(const eng::GameObject& widget);
  // The back key goes down for one frame.
  void Back();
  // The bool or trigger state of a screen's animator.
  bool AnimatorBool(std::string_view name, const std::string& parameter) const;
};

}  // namespace tt_test
