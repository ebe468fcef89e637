#include "progress/active_level_btb.h"

#include <algorithm>

#include "core/saved_keys.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/widgets.h"

namespace {

// The highest level with stars saved, or 0: every level up to it has been cleared.
int HighestCleared(const eng::Prefs& prefs) {
  for (int level = keys::kLevels; level >= 1; --level)
    if (prefs.GetInt(keys::Level(level), 0) > 0) return level;
  return 0;
}

}  // namespace

// A save that lost "first" keeps its "CurrentLevel"; one that lost "CurrentLevel" (or holds a
// value below 1) opens level 1 and every level after one with stars, and is mended to say so.
void ActiveLevelBtb::OpenLevels(eng::Prefs& prefs) {
  const int stored = prefs.GetInt(keys::kCurrentLevel, 0);
  if (prefs.GetInt(keys::kFirst, 0) == 0) {
    if (stored < 1) prefs.SetInt(keys::kCurrentLevel, 1);
    prefs.SetInt(keys::kFirst, 1);
  }
  currentLevel = HighestOpen(prefs);
  if (currentLevel != stored) prefs.SetInt(keys::kCurrentLevel, currentLevel);
}

int ActiveLevelBtb::HighestOpen(const eng::Prefs& prefs) {
  return std::max({1, prefs.GetInt(keys::kCurrentLevel, currentLevel), HighestCleared(prefs) + 1});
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
  if (auto* press = button.GetComponent<eng::Button>()) press->SetInteractable(true);
  startlevel[i] = engine().prefs().GetInt(keys::Level(static_cast<int>(i) + 1), 0);
  for (int s = 0; s < startlevel[i] && s < static_cast<int>(button.childCount()); ++s)
    if (auto* star = button.Child(static_cast<std::size_t>(s)).GetComponent<eng::Image>())
      star->SetSprite(StarImage);
}
