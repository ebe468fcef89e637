/*
 * Fills one shared set of text rows and watch buttons with the list of the chosen tab and brings
 * that tab to the front. The timed lists are loaded once, on the first frame, and later only shown
 * from memory, while the daily list is read on each showing. The constructor registers the tab
 * handlers by name, so they can be run as actions.
 */
#include "play/highscore_manager.h"

#include "core/scene_names.h"
#include "platform/engine.h"
#include "play/score.h"
#include "progress/daily_round.h"
#include "progress/utc_date.h"

HighscoreManager::HighscoreManager() {
  RegisterAction("SurvivalText", [this] { SurvivalText(); });
  RegisterAction("TimeText", [this] { TimeText(); });
  RegisterAction("DailyText", [this] { DailyText(); });
}

void HighscoreManager::OnFirstFrame() {
  GetInt(survivalInt, score_list::kSurvival);
  GetInt(timeRushInt, score_list::kTimerush);
  SurvivalText();
}

void HighscoreManager::SurvivalText() {
  ShowTab(survialObj);
  ShowScores(survivalInt, scenes::kSurvival);
}

void HighscoreManager::TimeText() {
  ShowTab(timeObj);
  ShowScores(timeRushInt, scenes::kTimeMode);
}

// The daily list is read as it is shown: a day's round may have been played since.
void HighscoreManager::DailyText() {
  dailyInt = DailyRound::Scores(engine().prefs());
  dailyDays = DailyRound::Days(engine().prefs());
  ShowTab(dailyObj);
  // Runs over the rows, not the entries, so rows past the end of the daily list get "-" instead of
  // keeping another tab's text.
  for (std::size_t i = 0; i < listText.size(); ++i) {
    const int day = i < dailyDays.size() ? dailyDays[i] : 0;
    const int best = i < dailyInt.size() ? dailyInt[i] : 0;
    if (eng::Text* row = listText[i].get())
      row->SetText(day > 0 ? utc_date::DayText(day) + ": " + score_list::ScoreText(best) : "-");
    if (WatchButton* watch = i < watchButtons.size() ? watchButtons[i].get() : nullptr) {
      // The buttons are shared by the tabs: a daily run is named by its day with no scene, a timed
      // run by its scene with day 0.
      watch->scene.clear();
      watch->day = day;
      watch->score = best;
      watch->Refresh();
    }
  }
}

void HighscoreManager::GetInt(std::vector<int>& a, std::string_view namee) {
  score_list::Load(engine().prefs(), a, namee);
}

// Siblings drawn later lie on top: the shown tab goes last.
void HighscoreManager::ShowTab(const eng::ObjectRef& tab) {
  if (eng::GameObject* o = tab.get()) o->SetAsLastSibling();
}

void HighscoreManager::ShowScores(const std::vector<int>& list, std::string_view scene) {
  for (std::size_t i = 0; i < list.size() && i < listText.size(); ++i)
    if (eng::Text* row = listText[i].get()) row->SetText(score_list::ScoreText(list[i]));
  for (std::size_t i = 0; i < list.size() && i < watchButtons.size(); ++i) {
    WatchButton* watch = watchButtons[i].get();
    if (!watch) continue;
    watch->scene = std::string(scene);
    watch->day = 0;
    watch->score = list[i];
    watch->Refresh();
  }
}
