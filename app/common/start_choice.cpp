#include "common/start_choice.h"

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/prefs.h"
#include "progress/active_level_btb.h"
#include "ui/ui_manager.h"

namespace app {
namespace {

// Which levels are open, as the rest of a sentence: "levels 1 to 7 are", or "only level 1 is".
std::string OpenSoFar(int open) {
  return open == 1 ? "only level 1 is" : "levels 1 to " + std::to_string(open) + " are";
}

std::string WhyLevelIsNot(int level, int open) {
  const std::string n = std::to_string(level);
  if (level < 1 || level > keys::kLevels)
    return "there is no level " + n + "; the levels are 1 to " + std::to_string(keys::kLevels);
  if (level <= open) return {};
  return "level " + n + " is not open yet; " + OpenSoFar(open) + " (clear level " +
         std::to_string(open) + " to open the next one)";
}

std::string WhyModeIsNot(std::string_view scene, int open) {
  const bool survival = scene == scenes::kSurvival;
  const int opens_at = survival ? UIManager::kSurvivalLevel : UIManager::kTimeRushLevel;
  if (open >= opens_at) return {};
  return std::string(survival ? "survival" : "time rush") + " opens at level " +
         std::to_string(opens_at) + "; " + OpenSoFar(open) + " open so far";
}

}  // namespace

StartChoice ChooseStart(std::string_view scene, int level, eng::Prefs& prefs) {
  if (scene.empty()) return {std::string(scenes::kStart), {}};
  ActiveLevelBtb::OpenLevels(prefs);
  prefs.Save();
  const int open = ActiveLevelBtb::currentLevel;
  std::string why;
  if (scene == scenes::kLevel) {
    why = WhyLevelIsNot(level, open);
  } else if (scene == scenes::kSurvival || scene == scenes::kTimeMode) {
    why = WhyModeIsNot(scene, open);
  } else {
    why = "there is no mode \"" + std::string(scene) + "\"";
  }
  if (!why.empty()) return {std::string(scenes::kStart), why};
  return {std::string(scene), {}};
}

}  // namespace app
