// The game in a browser page: the rounds (app::Rounds) with the page's services (the save in
// localStorage, Web Audio, links in a new tab, the outside services' stand-ins, the kept runs in
// the browser's database), started in the menu, in a run to watch (a link's), or, for demos and
// tests, in a level or a mode that the save has open, optionally played by the autoplayer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/autoplayer.h"
#include "common/outside_services.h"
#include "common/play_summary.h"
#include "common/rounds.h"
#include "platform/engine.h"
#include "platform/file_prefs.h"
#include "platform/reference_screen.h"
#include "web/browser_storage.h"
#include "web/draw_buffer.h"
#include "web/page_resources.h"
#include "web/page_runs.h"
#include "web/web_audio.h"
#include "web/web_device.h"

namespace web {

struct StartSettings {
  std::string scene;  // "Level", "Survival", "TimeMode"; empty: the menu
  int level = 0;
  std::uint64_t seed = 1;
  bool autoplay = false;
  std::string video;       // the short breaks: "fails", "never", or empty: they play
  int adCountTime = -1;    // seconds between advertisements; below 0: the default
  bool ownsSave = true;    // false: another tab has the save, this one plays without saving
  bool testStore = false;  // ?store=test: the test store sells the packs, charging nothing
  bool adCards = false;    // ?ads=stand-in: a stand-in card for each advertisement
  eng::Vec2 screen = eng::kReferenceScreen;               // the page's safe area, in CSS pixels
  std::vector<std::pair<std::string, std::string>> kept;  // the kept runs, by name, uncompressed
};

class WebGame {
 public:
  // The localStorage key of the save.
  static constexpr const char* kSaveKey = "tombthumper-prefs";

  explicit WebGame(const StartSettings& settings);

  // Runs the frames `real_delta` seconds call for (a round and a watched run go at the fixed
  // step, at most four steps a call; the menu takes the time as it comes, capped by the engine);
  // whether the result looks different from the frame before, so the page draws it.
  bool Frame(float real_delta);
  // A finger of the page (reference pixels, y up): the game's, or the watch controls'.
  void Finger(int phase, int finger, eng::Vec2 at);
  void Back();
  // The page was hidden or shown again: as when the desktop window loses its focus, the sound
  // pauses and a round in play pauses until the player resumes it.
  void SetVisible(bool visible);
  // The page's safe area is now this large (CSS pixels); a round under way keeps its shape.
  void SetScreen(eng::Vec2 size);
  // How high the canvas drawn is (eng::CanvasSizeFor the drawn engine's screen).
  float CanvasHeight();
  // Watches a run (uncompressed, as a link carries it once inflated); why it cannot be, or empty.
  std::string Watch(std::string_view bytes);
  app::Rounds& rounds() { return rounds_; }
  const app::RunShelf& keptRuns() const { return runs_.shelf(); }
  eng::Engine& engine() { return rounds_.engine(); }
  eng::Prefs& prefs() { return prefs_; }
  const DrawBuffer& drawn() const { return drawn_; }
  // Why the level or mode the page asked for did not start (the menu did), or empty.
  const std::string& whyNotStarted() const { return why_not_started_; }
  // The run's summary line, as the headless runner prints it.
  std::string SummaryJson();

 private:
  std::string FirstScene(const StartSettings& settings);
  app::Rounds::Setup Setup(const StartSettings& settings);

  BrowserStorage storage_;
  eng::FilePrefs prefs_;
  WebAudio audio_;
  WebDevice device_;
  PageResources resources_;
  app::OutsideServices outside_;
  app::DataVersion version_;
  PageRuns runs_;
  app::Rounds rounds_;
  bool autoplay_;
  app::Autoplayer autoplayer_;
  std::optional<app::PlayRecord> record_;
  DrawBuffer drawn_;
  float owed_ = 0;  // seconds the fixed steps are behind the page's time
  std::string why_not_started_;
};

}  // namespace web
