#include "web/web_game.h"

#include "common/clip_lengths.h"
#include "core/saved_ranges.h"
#include "core/scene_names.h"
#include "platform/log.h"
#include "progress/active_level_btb.h"
#include "scenes/game_scenes.h"
#include "ui/app_focus.h"
#include "ui/ui_manager.h"

namespace web {
namespace {

eng::FilePrefs& Loaded(eng::FilePrefs& prefs) {
  prefs.Load();
  return prefs;
}

}  // namespace

WebGame::WebGame(const StartSettings& settings)
    : prefs_(storage_, kSaveKey, keys::SavedRanges()),
      outside_(settings.autoplay, settings.video, settings.adCountTime, "Web"),
      seed_(settings.seed),
      engine_(Services(settings.seed)),
      autoplay_(settings.autoplay) {
  if (!settings.ownsSave) {
    prefs_.SetReadOnly();
    prefs_.Raise(eng::SaveTrouble::kAnotherCopy);
    eng::Log::Warning("Another tab of the game has the save; this tab plays on without saving");
  }
  RegisterGameScenes(engine_);
  app::TellClipLengths(engine_.audio());
  const std::string scene = FirstScene(settings, prefs_);
  UIManager::level = scene == scenes::kLevel ? settings.level : 0;
  engine_.LoadScene(scene);
  record_.emplace(prefs_, seed_);
}

eng::EngineServices WebGame::Services(std::uint64_t seed) {
  eng::EngineServices services{.prefs = &Loaded(prefs_),
                               .audio = &audio_,
                               .device = &device_,
                               .resources = &resources_,
                               .seed = seed};
  outside_.Lend(services);
  return services;
}

// A level or mode asked for in the page's address must be open in the save, as in the menu;
// otherwise the game starts in the menu.
std::string WebGame::FirstScene(const StartSettings& settings, eng::Prefs& prefs) {
  if (settings.scene.empty()) return std::string(scenes::kStart);
  ActiveLevelBtb::OpenLevels(prefs);
  const int open = ActiveLevelBtb::currentLevel;
  int needs = settings.level;
  if (settings.scene == scenes::kSurvival) needs = UIManager::kSurvivalLevel;
  if (settings.scene == scenes::kTimeMode) needs = UIManager::kTimeRushLevel;
  const bool known = settings.scene == scenes::kLevel || settings.scene == scenes::kSurvival ||
                     settings.scene == scenes::kTimeMode;
  if (known && needs >= 1 && needs <= open) return settings.scene;
  eng::Log::Warning("\"" + settings.scene + "\" at level " + std::to_string(settings.level) +
                    " is not open yet (levels 1 to " + std::to_string(open) +
                    " are); starting in the menu");
  return std::string(scenes::kStart);
}

bool WebGame::Frame(float real_delta) {
  if (autoplay_) autoplayer_.Play(engine_);
  engine_.RunFrame(real_delta);
  return drawn_.Take(engine_.renderList(), engine_.MainCamera());
}

void WebGame::SetVisible(bool visible) {
  if (visible) {
    AppFocus::Back(engine_);
    return;
  }
  AppFocus::Lost(engine_);
  prefs_.Save();
}

std::string WebGame::SummaryJson() {
  return app::ToJson(record_->Summary(engine_, prefs_));
}

}  // namespace web
