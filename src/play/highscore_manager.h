// The high-score screen of the menu: three tabs, survival, time rush and the daily round, each
// showing its list one row per entry, each row's score ("1200", "-" while the entry is empty);
// a daily row shows its day's date before the score ("26 Dec 2026: 1200").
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
  std::vector<int> dailyInt;   // the daily list's scores, newest day first, read when shown
  std::vector<int> dailyDays;  // and their days
  eng::ObjectRef survialObj;   // the tabs; the shown one is drawn on top
  eng::ObjectRef timeObj;
  eng::ObjectRef dailyObj;
  std::vector<eng::Ref<WatchButton>> watchButtons;  // one a row, shown where a run is kept

  HighscoreManager();

  // Loads the lists of the timed modes and shows the survival one.
  void OnFirstFrame() override;

  // Tab handlers.
  void SurvivalText();
  void TimeText();
  void DailyText();

  void GetInt(std::vector<int>& a, std::string_view namee);

 private:
  void ShowTab(const eng::ObjectRef& tab);
  void ShowScores(const std::vector<int>& list, std::string_view scene);
};
