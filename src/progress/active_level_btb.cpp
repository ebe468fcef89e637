#include "progress/active_level_btb.h"

#include "core/saved_keys.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/widgets.h"

void ActiveLevelBtb::OpenLevels(eng::Prefs& prefs) {
  if (prefs.GetInt(keys::kFirst, 0) == 0) {
    currentLevel = 1;
    prefs.SetInt(keys::kCurrentLevel, currentLevel);
    prefs.SetInt(keys::kFirst, 1);
  }
  currentLevel = prefs.GetInt(keys::kCurrentLevel, currentLevel);
}

void ActiveLevelBtb::OnFirstFrame() {
  eng::Prefs& prefs = engine().prefs();
  first = prefs.GetInt(keys::kFirst, 0);
  OpenLevels(prefs);
  if (startlevel.size() < activedLevel.size()) startlevel.resize(activedLevel.size());
  for (std::size_t i = 0; i < activedLevel.size(); ++i)
    if (static_cast<int>(i) < currentLevel) ShowLevel(i);
}

// An open level: its button can be pressed and shows its stars.
void ActiveLevelBtb::ShowLevel(std::size_t i) {
  eng::GameObject* entry = activedLevel[i].get();
  if (!entry || entry->childCount() == 0) return;
  eng::GameObject& button = entry->Child(0);
  if (auto* press = button.GetComponent<eng::Button>()) press->interactable = true;
  startlevel[i] = engine().prefs().GetInt(keys::Level(static_cast<int>(i) + 1), 0);
  for (int s = 0; s < startlevel[i] && s < static_cast<int>(button.childCount()); ++s)
    if (auto* star = button.Child(static_cast<std::size_t>(s)).GetComponent<eng::Image>())
      star->sprite = StarImage;
}
