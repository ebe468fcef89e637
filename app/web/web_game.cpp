/*
 * Runs the game for the page: the constructor loads the save, picks the first scene and starts the
 * rounds, and from then on Frame moves them forward while Finger, Back and SetVisible bring in
 * what the player does. Frame ends by handing what the rounds drew to drawn_, whose answer tells
 * whether the picture changed. While a run is being watched, input goes to the watch controls
 * instead of the engine.
 */
#include "web/web_game.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/start_choice.h"
#include "core/saved_ranges.h"
#include "core/scene_names.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "ui/ui_manager.h"

namespace web {
namespace {

constexpr int kMostSteps = 4;  // a longer stall is not made up

// Returns the reference so that the save is loaded inside Setup's initializer, before app::Rounds
// gets it.
eng::FilePrefs& Loaded(eng::FilePrefs& prefs) {
  prefs.Load();
  return prefs;
}

}  // namespace

// Members are built in the order the header declares them, and Setup hands rounds_ pointers to
// several of them, so those must stay declared above rounds_.
WebGame::WebGame(const StartSettings& settings)
    : prefs_(storage_, kSaveKey, keys::SavedRanges()),
      outside_({.quiet = settings.autoplay,
                .video = settings.video,
                .adCountTime = settings.adCountTime,
                .testStore = settings.testStore,
                .adCards = settings.adCards},
               "Web"),
      version_(app::CurrentDataVersion(resources_)),
      runs_(version_, settings.ownsSave),
      rounds_(Setup(settings)),
      autoplay_(settings.autoplay) {
  if (!settings.ownsSave) {
    prefs_.SetReadOnly();
    prefs_.Raise(eng::SaveTrouble::kAnotherCopy);
    eng::Log::Warning("Another tab of the game has the save; this tab plays on without saving");
  }
  for (const auto& [name, bytes] : settings.kept) runs_.Add(name, bytes);
  const std::string scene = FirstScene(settings);
  UIManager::level = scene == scenes::kLevel ? settings.level : 0;
  rounds_.Start(scene);
  record_.emplace(prefs_, settings.seed);
}

app::Rounds::Setup WebGame::Setup(const StartSettings& settings) {
  SetScreen(settings.screen);
  app::Rounds::Setup setup{
      .save = &Loaded(prefs_),
      .front = {.audio = &audio_, .device = &device_, .resources = &resources_},
      .services = outside_.Recorded(),
      .adCountTime = settings.adCountTime,
      .seed = settings.seed,
      .version = version_,
      .keeper = &runs_};
  outside_.Lend(setup.front);
  return setup;
}

// A level or mode asked for in the page's address must be open in the save, as in the menu;
// otherwise the game starts in the menu, and the page says why.
std::string WebGame::FirstScene(const StartSettings& settings) {
  app::StartChoice start = app::ChooseStart(settings.scene, settings.level, prefs_);
  if (!start.open()) {
    eng::Log::Warning(start.whyNot + "; starting in the menu");
    // Moved from only after the warning above has copied the text.
    why_not_started_ = std::move(start.whyNot);
  }
  return start.scene;
}

bool WebGame::Frame(float real_delta) {
  if (!rounds_.stepped()) {
    owed_ = 0;
    if (autoplay_) autoplayer_.Play(engine());
    rounds_.Frame(real_delta, false);
  } else {
    owed_ += std::min(real_delta, eng::Time::kMaxDelta);
    int steps = 0;
    // With 2.5 steps owed, two run and the half stays for the next call; with 6 owed, four run and
    // the rest is dropped below. The factor 0.999 lets a step run when rounding leaves owed_ a
    // hair short, which may take it slightly below zero.
    for (; owed_ >= app::Rounds::kStep * 0.999f && steps < kMostSteps; ++steps) {
      if (autoplay_ && !rounds_.watching()) autoplayer_.Play(engine());
      rounds_.Frame(app::Rounds::kStep, true);
      owed_ -= app::Rounds::kStep;
    }
    if (steps == kMostSteps) owed_ = 0;
  }
  return drawn_.Take(rounds_.Drawn(), CanvasHeight());
}

void WebGame::SetScreen(eng::Vec2 size) {
  device_.screen = eng::CanvasSizeFor(size);
}

float WebGame::CanvasHeight() {
  return eng::CanvasSizeFor(engine().device().ScreenSize()).y;
}

void WebGame::Finger(int phase, int finger, eng::Vec2 at) {
  if (rounds_.watching()) {
    if (phase == 0) rounds_.PressWhileWatching(at);
    return;
  }
  eng::Input& input = engine().input();
  if (phase == 0) input.FingerDown(finger, at);
  if (phase == 1) input.FingerMove(finger, at);
  if (phase == 2) input.FingerUp(finger, at);
}

void WebGame::Back() {
  if (rounds_.watching()) return rounds_.StopWatching();
  engine().input().PressBack();
}

void WebGame::SetVisible(bool visible) {
  if (visible) return rounds_.FocusBack();
  rounds_.FocusLost();
  // A hidden page may be closed without further notice, so the save is written now.
  prefs_.Save();
}

std::string WebGame::Watch(std::string_view bytes) {
  app::DecodedRun decoded = app::DecodeRun(bytes);
  if (!decoded.run) return "This link does not carry a run that can be read: " + decoded.error;
  if (const std::string why = app::WhyNotPlayable(*decoded.run, version_); !why.empty())
    return "This run is from another version of the game and cannot be watched here: " + why;
  // Reached only after both checks, so a refused run leaves the current round untouched.
  rounds_.Watch(std::move(*decoded.run));
  return {};
}

std::string WebGame::SummaryJson() {
  return app::ToJson(record_->Summary(engine(), prefs_));
}

}  // namespace web
