/*
 * Loads the data files and hands the results to the scene builders. The builders run later,
 * whenever a scene is loaded, so each registered lambda holds its own copies and refers to no
 * local of the registering function. The menu's data comes first, because the level scene also
 * needs its achievements and settings. What every scene shares (advertising, the achievement
 * watcher, the save notice) is hooked in through AddToEveryScene. A missing file is logged and
 * leaves defaults, so registration still goes through.
 */
#include "scenes/game_scenes.h"

#include <string>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "scenes/achievement_screens.h"
#include "scenes/animations.h"
#include "scenes/hard_levels.h"
#include "scenes/level_scene.h"
#include "scenes/menu_animations.h"
#include "scenes/menu_scene.h"
#include "scenes/parsed_once.h"
#include "scenes/save_notice_screen.h"
#include "scenes/survival_scene.h"
#include "scenes/time_mode_scene.h"
#include "services/ads_manager.h"
#include "services/iap_zombie.h"

namespace {

// A data file's text, or nothing (logged) when it is missing.
std::optional<std::string> LoadData(eng::Engine& engine, const char* file, const char* without) {
  eng::Resources* resources = engine.resources();
  std::optional<std::string> text = resources ? resources->LoadText(file) : std::nullopt;
  if (!text) eng::Log::Error(std::string(file) + ": not found; " + without);
  return text;
}

// The scene's reward button, shown or not.
eng::GameObject* RewardButton(const eng::Engine& engine) {
  // The list may hold null entries, hence the test of `c` before its use. The first tagged button
  // wins.
  for (eng::Component* c : engine.componentsInOrder())
    if (c && c->Is<eng::Button>() && c->gameObject().CompareTag(tags::kRewardHint))
      return &c->gameObject();
  return nullptr;
}

// The advertising component: made with the first scene, it lives for the whole run; each
// scene's reward button becomes its hint button.
void AddAdvertising(eng::Engine& engine, const std::string& advertising_id) {
  engine.AddToEveryScene([advertising_id](eng::Engine& e) {
    // Only the first scene finds no instance and makes one; later scenes reuse it and just replace
    // the hint button.
    AdsManager* ads = AdsManager::_instance.get();
    if (!ads) {
      ads = &e.CreateObject("AdsManager").AddComponent<AdsManager>();
      ads->gameId = advertising_id;
    }
    // Runs for every scene, and passes null where the scene has no reward button.
    ads->SetHintButton(RewardButton(e));
  });
}

// The menu's data, and the achievement watcher that every scene carries (the first one built
// stays for the whole run).
MenuData RegisterMenuScene(eng::Engine& engine) {
  anims::RegisterMenu(engine);
  MenuData menu;
  // Stands in when the file is missing: one empty category per counter, so the list still has an
  // entry for each. A file that is found replaces the whole list.
  menu.achievements.resize(keys::kAchievementCounters);
  if (auto text = LoadData(engine, "achievements.json", "there are no achievements"))
    menu.achievements = *parsed_once::Parsed<std::vector<achievements::Category>>(
        "achievements.json", *text, achievements::Parse);
  if (auto text = LoadData(engine, "settings.json", "the outside links open nothing"))
    menu.settings = ParseGameSettings(*text);
  if (eng::Resources* resources = engine.resources()) menu.hardLevels = LoadHardLevels(*resources);
  // This and the advertising below read the settings, so both come after settings.json is parsed.
  IAPZombie::SetApplicationId(menu.settings.applicationId);
  AddAdvertising(engine, menu.settings.advertisingId);
  engine.AddToEveryScene(
      [table = menu.achievements](eng::Engine& e) { achievement_screens::AddWatcher(e, table); });
  engine.AddToEveryScene(save_notice_screen::Add);
  // The whole menu data is copied into the lambda, since the scene can be built again long after
  // `menu` here is gone.
  engine.RegisterScene(std::string(scenes::kStart),
                       [menu](eng::Engine& e) { BuildMenuScene(e, menu); });
  return menu;
}

}  // namespace

std::optional<templates::MonsterTuning> LoadMonsterTuning(eng::Engine& engine) {
  eng::Resources* resources = engine.resources();
  std::optional<std::string> text = resources ? resources->LoadText("monsters.json") : std::nullopt;
  if (!text) {
    eng::Log::Error("monsters.json: not found; the scenes will hold no monsters");
    return std::nullopt;
  }
  // The star opens the parsed-once result, not the optional inside it, so a damaged file still
  // comes back as nothing.
  return *parsed_once::Parsed<std::optional<templates::MonsterTuning>>(
      "monsters.json", *text, templates::ParseMonsterTuning);
}

// Call once the engine's resources are in place, since the data files are read here and not when a
// scene opens.
void RegisterGameScenes(eng::Engine& engine) {
  anims::Register(engine);
  const MenuData menu = RegisterMenuScene(engine);
  const templates::MonsterTuning tuning =
      LoadMonsterTuning(engine).value_or(templates::MonsterTuning{});
  // Built once from the tuning; each of the three play scenes below then captures its own copy
  // together with the touch points.
  const templates::MonsterSet monsters = templates::BuildMonsterSet(tuning);
  engine.RegisterScene(std::string(scenes::kLevel),
                       [monsters, points = tuning.touchPoints, menu](eng::Engine& e) {
                         BuildLevelScene(e, monsters, points, menu.achievements, menu.settings);
                       });
  engine.RegisterScene(std::string(scenes::kSurvival),
                       [monsters, points = tuning.touchPoints](eng::Engine& e) {
                         BuildSurvivalScene(e, monsters, points);
                       });
  engine.RegisterScene(std::string(scenes::kTimeMode),
                       [monsters, points = tuning.touchPoints](eng::Engine& e) {
                         BuildTimeModeScene(e, monsters, points);
                       });
}
