// The access rows of the menu's settings: less motion, the left-handed layout, the game's speed
// and the hold assist, each a button that reads its state in words and saves the new one at once.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class AccessSettingsPanel : public eng::Component {
 public:
  eng::Ref<eng::Text> reduceMotionText;
  eng::Ref<eng::Text> leftHandText;
  eng::Ref<eng::Text> gameSpeedText;
  eng::Ref<eng::Text> holdAssistText;

  AccessSettingsPanel();
  void OnFirstFrame() override { Show(); }

 private:
  void Click();
  void Toggle(std::string_view key);
  void NextSpeed();
  void Show();
};
