// The high-score screen of the menu: two tabs, survival and time rush, each showing its list
// one row per entry, each row's score ("1200", "-" while the entry is empty).
#pragma once

#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"
#include "ui/watch_button.h"

class HighscoreManager : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Text>> listText;  // at least as many rows as the longer list
  std::vector<int> survivalInt;               // the scene sets the lengths
  std::vector<int> timeRushInt;
  eng::ObjectRef survialObj;  // the tabs; the shown one is drawn on top
  eng::ObjectRef timeObj;
  std::vector<eng::Ref<WatchButton>> watchButtons;  // one a row, shown where a run is kept

  HighscoreManager();

  // Loads both lists and shows the survival one.
  void OnFirstFrame() override;

  // Tab handlers.
  void SurvivalText();
  void TimeText();

  void GetInt(std::vector<int>& a, std::string_view namee);

 private:
  void Show(const eng::ObjectRef& top, const eng::ObjectRef& below, const std::vector<int>& list,
            std::string_view scene);
};
