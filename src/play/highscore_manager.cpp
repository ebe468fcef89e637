#include "play/highscore_manager.h"

#include "core/scene_names.h"
#include "platform/engine.h"
#include "play/score.h"

HighscoreManager::HighscoreManager() {
  RegisterAction("SurvivalText", [this] { SurvivalText(); });
  RegisterAction("TimeText", [this] { TimeText(); });
}

void HighscoreManager::OnFirstFrame() {
  GetInt(survivalInt, score_list::kSurvival);
  GetInt(timeRushInt, score_list::kTimerush);
  SurvivalText();
}

void HighscoreManager::SurvivalText() {
  Show(survialObj, timeObj, survivalInt, scenes::kSurvival);
}

void HighscoreManager::TimeText() {
  Show(timeObj, survialObj, timeRushInt, scenes::kTimeMode);
}

void HighscoreManager::GetInt(std::vector<int>& a, std::string_view namee) {
  score_list::Load(engine().prefs(), a, namee);
}

// Siblings drawn later lie on top: the shown tab goes last, the other just before it.
void HighscoreManager::Show(const eng::ObjectRef& top, const eng::ObjectRef& below,
                            const std::vector<int>& list, std::string_view scene) {
  if (eng::GameObject* o = below.get()) o->SetAsLastSibling();
  if (eng::GameObject* o = top.get()) o->SetAsLastSibling();
  for (std::size_t i = 0; i < list.size() && i < listText.size(); ++i)
    if (eng::Text* row = listText[i].get()) row->text = score_list::ScoreText(list[i]);
  for (std::size_t i = 0; i < list.size() && i < watchButtons.size(); ++i) {
    WatchButton* watch = watchButtons[i].get();
    if (!watch) continue;
    watch->scene = std::string(scene);
    watch->score = list[i];
    watch->Refresh();
  }
}
