// The game in a browser page: the engine with the page's services (the save in localStorage,
// Web Audio, links in a new tab, the outside services' stand-ins), started in the menu or, for
// demos and tests, in a level or a mode that the save has open, optionally played by the
// autoplayer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/autoplayer.h"
#include "common/outside_services.h"
#include "common/play_summary.h"
#include "platform/engine.h"
#include "platform/file_prefs.h"
#include "web/browser_storage.h"
#include "web/draw_buffer.h"
#include "web/page_resources.h"
#include "web/web_audio.h"
#include "web/web_device.h"

namespace web {

struct StartSettings {
  std::string scene;  // "Level", "Survival", "TimeMode"; empty: the menu
  int level = 0;
  std::uint64_t seed = 1;
  bool autoplay = false;
  std::string video;     // the stand-in videos: "fails", "never", or empty: they play
  int adCountTime = -1;  // seconds between advertisements; below 0: the default
  bool ownsSave = true;  // false: another tab has the save, this one plays without saving
};

class WebGame {
 public:
  // The localStorage key of the save.
  static constexpr const char* kSaveKey = "tombthumper-prefs";

  explicit WebGame(const StartSettings& settings);

  // Runs a frame of `real_delta` seconds (the engine caps it); whether it looks different from
  // the frame before, so the page draws it.
  bool Frame(float real_delta);
  // The page was hidden or shown again: as when the desktop window loses its focus, the sound
  // pauses and a round in play pauses until the player resumes it.
  void SetVisible(bool visible);
  eng::Engine& engine() { return engine_; }
  const DrawBuffer& drawn() const { return drawn_; }
  // The run's summary line, as the headless runner prints it.
  std::string SummaryJson();

 private:
  static std::string FirstScene(const StartSettings& settings, eng::Prefs& prefs);
  eng::EngineServices Services(std::uint64_t seed);

  BrowserStorage storage_;
  eng::FilePrefs prefs_;
  WebAudio audio_;
  WebDevice device_;
  PageResources resources_;
  app::OutsideServices outside_;
  std::uint64_t seed_;
  eng::Engine engine_;
  bool autoplay_;
  app::Autoplayer autoplayer_;
  std::optional<app::PlayRecord> record_;
  DrawBuffer drawn_;
};

}  // namespace web
