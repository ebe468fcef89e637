#include "desktop/game.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "common/autoplayer.h"
#include "common/clip_lengths.h"
#include "common/data_version.h"
#include "common/disk_files.h"
#include "common/human_player.h"
#include "common/outside_services.h"
#include "common/play_run.h"
#include "common/play_summary.h"
#include "common/replay.h"
#include "common/round_services.h"
#include "common/run_files.h"
#include "common/run_folder.h"
#include "common/run_packing.h"
#include "common/run_recorder.h"
#include "common/save_on_disk.h"
#include "common/watch_controls.h"
#include "core/scene_names.h"
#include "core/shared_values.h"
#include "desktop/desktop_device.h"
#include "desktop/file_checks.h"
#include "desktop/mixer_audio.h"
#include "desktop/screen.h"
#include "desktop/window_place.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "progress/active_level_btb.h"
#include "progress/daily_round.h"
#include "progress/watchable_runs.h"
#include "scenes/game_scenes.h"
#include "services/rate_manager.h"
#include "ui/app_focus.h"
#include "ui/ui_manager.h"

namespace desktop {
namespace {

constexpr float kFixedStep = 1.0f / 60;
constexpr const char* kFont = "/fonts/CherryBomb-Regular.otf";  // in the data folder

// SDL and its helpers for the lifetime of the game.
class SdlSession {
 public:
  SdlSession() {
    // Mouse presses become touches and real touches stay touches: one input path for both.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    ok_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok_) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
      eng::Log::Warning(std::string("SDL audio: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) eng::Log::Warning(std::string("SDL_ttf: ") + TTF_GetError());
  }
  ~SdlSession() {
    if (!ok_) return;
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

std::string PrefsPath(const Options& options) {
  if (!options.prefsPath.empty()) return options.prefsPath;
  char* folder = SDL_GetPrefPath("tombthumper", "tombthumper");
  std::string path = folder ? std::string(folder) + "prefs.txt" : "tombthumper-prefs.txt";
  SDL_free(folder);
  return path;
}

// The window's place is kept beside the save.
std::string WindowPlacePath(const Options& options) {
  if (!options.prefsPath.empty()) return options.prefsPath + ".window";
  char* folder = SDL_GetPrefPath("tombthumper", "tombthumper");
  std::string path = folder ? std::string(folder) + "window.txt" : "tombthumper-window.txt";
  SDL_free(folder);
  return path;
}

// A size from the command line (the window centred), else where the window was last time.
std::optional<WindowPlace> StartPlace(const Options& options, eng::FileAccess& files,
                                      const std::string& path) {
  if (options.windowWidth > 0)
    return WindowPlace{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                        options.windowHeight}};
  if (!options.screenshot.empty()) return std::nullopt;
  return LoadWindowPlace(files, path);
}

// No window can be opened: say so plainly, with what SDL found.
void ReportNoDisplay() {
  std::fprintf(stderr,
               "tombthumper: no display to open the game's window on (%s).\n"
               "Start it from a desktop session; from a terminal, DISPLAY (X11) or "
               "WAYLAND_DISPLAY must name the display.\n",
               SDL_GetError());
}

std::optional<app::Replay> LoadReplay(const std::string& path) {
  app::Replay replay = app::ReadReplayFile(path);
  if (!replay.error.empty()) {
    std::fprintf(stderr, "tombthumper: bad replay %s, %s\n", app::Quoted(path).c_str(),
                 replay.error.c_str());
    return std::nullopt;
  }
  return replay;
}

// A run to watch from the command line: it must read, and be from this version of the game.
std::optional<app::RunRecording> LoadWatched(const std::string& file_or_text,
                                             const app::DataVersion& version) {
  app::DecodedRun decoded = app::LoadRun(file_or_text);
  if (!decoded.run) {
    std::fprintf(stderr, "tombthumper: bad recording %s, %s\n", app::Quoted(file_or_text).c_str(),
                 decoded.error.c_str());
    return std::nullopt;
  }
  if (const std::string why = app::WhyNotPlayable(*decoded.run, version); !why.empty()) {
    std::fprintf(stderr, "tombthumper: this run is from another version of the game: %s\n",
                 why.c_str());
    return std::nullopt;
  }
  return std::move(decoded.run);
}

// The kept run --export-run writes: the best of --level N or of --mode, else the newest.
const app::KeptRun* RunToExport(const Options& options, const app::RunShelf& shelf) {
  if (options.level > 0) return shelf.BestOfLevel(options.level);
  if (!options.scene.empty()) {
    const std::vector<const app::KeptRun*> best = shelf.Best(*app::RecordedModeOf(options.scene));
    return best.empty() ? nullptr : best.front();
  }
  const app::KeptRun* newest = nullptr;
  for (const app::KeptRun& k : shelf.runs())
    if (!newest || k.run.startMillis > newest->run.startMillis) newest = &k;
  return newest;
}

// Writes a kept run's text (what a link to it carries) to the file of --export-run.
int ExportRun(const Options& options, app::RunFolder& runs, app::DiskFiles& files) {
  const app::KeptRun* kept = RunToExport(options, runs.shelf());
  if (!kept) {
    std::fprintf(stderr, "tombthumper: no kept run to export\n");
    return 2;
  }
  const std::optional<app::RunRecording> run = runs.Read(*kept);
  if (!run || !files.ReplaceAtomically(options.exportRun, app::RunText(*run) + "\n")) {
    std::fprintf(stderr, "tombthumper: cannot export the run to %s\n",
                 app::Quoted(options.exportRun).c_str());
    return 1;
  }
  std::printf("%s\n", app::RunSummaryText(*run).c_str());
  return 0;
}

// A level started from the command line opens the levels as the level table does, and must be
// one of them.
bool LevelIsOpen(int level, eng::Prefs& prefs) {
  ActiveLevelBtb::OpenLevels(prefs);
  prefs.Save();
  if (level <= ActiveLevelBtb::currentLevel) return true;
  std::fprintf(stderr,
               "tombthumper: level %d is not open yet; levels 1 to %d are (clear level %d to open "
               "the next one)\n",
               level, ActiveLevelBtb::currentLevel, ActiveLevelBtb::currentLevel);
  return false;
}

// A timed mode started from the command line must be open, as the menu has it: survival from
// level 15 on, time rush from level 30.
bool ModeIsOpen(const std::string& scene, eng::Prefs& prefs) {
  ActiveLevelBtb::OpenLevels(prefs);
  prefs.Save();
  const bool survival = scene == scenes::kSurvival;
  const int opens_at = survival ? UIManager::kSurvivalLevel : UIManager::kTimeRushLevel;
  if (ActiveLevelBtb::currentLevel >= opens_at) return true;
  std::fprintf(stderr, "tombthumper: %s opens at level %d; levels 1 to %d are open so far\n",
               survival ? "survival" : "time rush", opens_at, ActiveLevelBtb::currentLevel);
  return false;
}

// The scene the game starts in: the mode or the level asked for, else the menu.
std::string FirstScene(const Options& options) {
  if (!options.scene.empty()) return options.scene;
  return std::string(options.level > 0 ? scenes::kLevel : scenes::kStart);
}

// Runs that must match the headless runner, where no stand-in card may pop up.
bool MatchesRunner(const Options& options) {
  return options.autoplay || !options.player.empty() || !options.replay.empty() || options.summary;
}

std::uint64_t SeedFrom(const Options& options) {
  if (options.seed != 0) return options.seed;
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) |
         1;
}

// A new seed for each round after the first: the session's seed, stirred (splitmix64).
std::uint64_t RoundSeed(std::uint64_t session, int round) {
  if (round == 0) return session;
  std::uint64_t z = session + static_cast<std::uint64_t>(round) * 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return ((z ^ (z >> 31)) & ((std::uint64_t{1} << 62) - 1)) | 1;
}

bool IsPlayScene(std::string_view scene) {
  return app::RecordedModeOf(scene).has_value();
}

// The main loop and what it holds. Every round is played in an engine of its own, started for
// it from its seed and recorded; the menu goes on in the engine of the round before it. A run
// being watched has its own engine too, with the watch controls over it.
class Game final : public WatchableRuns {
 public:
  Game(const Options& options, eng::Resources& resources, eng::MemoryPrefs& prefs, Screen& screen,
       app::RunFolder* runs, app::DataVersion version)
      : options_(options),
        screen_(screen),
        prefs_(prefs),
        resources_(resources),
        runs_(runs),
        version_(version),
        seed_(SeedFrom(options)),
        outside_(MatchesRunner(options), options.video, options.adCountTime, "Desktop") {
    front_ = {.prefs = &prefs, .audio = &audio_, .device = &device_, .resources = &resources};
    outside_.Lend(front_);
    WatchableRuns::lent = this;
    UIManager::level = options.level;
    if (const app::HumanProfile* profile = app::HumanProfileNamed(options.player))
      human_.emplace(*profile, seed_);
  }
  ~Game() override {
    WatchableRuns::lent = nullptr;
    recorder_.reset();
    engine_.reset();
  }

  // Starts in the menu, a round, or watching `run`.
  void Start(std::optional<app::RunRecording> run) {
    if (run) return StartWatch(std::move(*run));
    const std::string first = FirstScene(options_);
    if (IsPlayScene(first)) {
      StartRound(first);
    } else {
      StartEngine(front_, seed_);
      engine_->LoadScene(first);
    }
    record_.emplace(prefs_, seed_);
  }

  void set_replay(app::Replay replay) { replay_ = std::move(replay); }

  // The menu's watch buttons.
  bool HasLevel(int level) const override {
    const app::KeptRun* best = runs_ ? runs_->shelf().BestOfLevel(level) : nullptr;
    return best && best->playable && best->run.stars > 0;
  }
  bool HasScore(std::string_view scene, int score) const override {
    const app::KeptRun* kept = Kept(scene, score);
    return kept && kept->playable;
  }
  void WatchLevel(int level) override {
    if (HasLevel(level)) pending_watch_ = runs_->shelf().BestOfLevel(level)->name;
  }
  void WatchScore(std::string_view scene, int score) override {
    if (HasScore(scene, score)) pending_watch_ = Kept(scene, score)->name;
  }

  int Run(std::chrono::steady_clock::time_point started) {
    auto last = std::chrono::steady_clock::now();
    for (std::int64_t frame = 1; running_; ++frame) {
      const auto frame_start = std::chrono::steady_clock::now();
      HandleEvents();
      const auto now = std::chrono::steady_clock::now();
      const float real = std::chrono::duration<float>(now - last).count();
      last = now;
      if (watched_) {
        WatchFrames();
      } else {
        PlayFrame(frame, real);
      }
      if (!running_) break;
      const bool shot = !options_.screenshot.empty() && frame >= options_.afterFrames;
      // A screenshot run shows nobody its frames before the one it keeps.
      const bool shown = options_.screenshot.empty() || shot || !Unpaced();
      if (shown && screen_.Draw(Drawn(), engine_->MainCamera(), shot || frame == 1)) {
        if (shot) {
          const bool saved = screen_.SavePng(options_.screenshot);
          Finish();
          return saved ? 0 : 1;
        }
        screen_.Present();
      }
      if (frame == 1) LogFirstFrame(started);
      audio_.Update();
      if (options_.quitAfter > 0 && frame >= options_.quitAfter) break;
      if (!Unpaced()) Pace(frame_start);
    }
    Finish();
    return 0;
  }

 private:
  void PlayFrame(std::int64_t frame, float real) {
    if (replay_) replay_->Feed(frame, engine_->input());
    if (options_.autoplay) autoplayer_.Play(*engine_);
    if (human_) human_->Play(*engine_);
    // A round is played at the fixed step, so that its recording plays back alike.
    engine_->RunFrame(options_.fixedStep || recorder_ ? kFixedStep : real);
    if (recorder_) {
      ended_for_ = app::RoundEnd(*engine_) == "running" ? 0 : ended_for_ + 1;
      if (ended_for_ >= app::kSettleFrames) FinishRound();
    }
    const std::string next = engine_->TakeHandedOver();
    if (!next.empty()) SwitchTo(next);
    if (!pending_watch_.empty()) WatchKept(std::exchange(pending_watch_, {}));
  }

  // A scene the game asked for, once its frame is over: a round in an engine of its own, the
  // menu where the game was.
  void SwitchTo(const std::string& scene) {
    FinishRound();
    if (IsPlayScene(scene)) return StartRound(scene);
    engine_->LoadScene(scene);
  }

  void StartEngine(const eng::EngineServices& services, std::uint64_t seed) {
    eng::EngineServices seeded = services;
    seeded.seed = seed;
    engine_ = std::make_unique<eng::Engine>(seeded);
    RegisterGameScenes(*engine_);
    app::TellClipLengths(engine_->audio());
    engine_->HandOverLoads(true);
  }

  // Drops the engine, and the shared values with it but what the next one is handed.
  void DropEngine(int level) {
    const eng::DateTime remind = RateManager::oldTimeExec;
    const bool menu_level = UIManager::isMenuLevel, menu_modes = UIManager::isMenuSurvival;
    const int daily = DailyRound::day;
    recorder_.reset();
    engine_.reset();
    round_.reset();
    ResetSharedValues();
    UIManager::level = level;
    UIManager::isMenuLevel = menu_level;
    UIManager::isMenuSurvival = menu_modes;
    RateManager::oldTimeExec = remind;
    DailyRound::day = daily;
  }

  void StartRound(const std::string& scene) {
    DropEngine(UIManager::level);
    const int day = DailyRound::day;
    const std::optional<app::RunRecording::Mode> mode =
        day ? app::RunRecording::Mode::Daily : app::RecordedModeOf(scene);
    const std::uint64_t seed = day ? DailyRound::SeedOf(day) : RoundSeed(seed_, rounds_++);
    const std::int64_t now = device_.Now().unixMillis;
    app::RunRecording start =
        app::RecordingStart(*mode, UIManager::level, seed, prefs_, version_, now);
    start.day = day;
    start.services = outside_.Recorded();
    start.adCountTime = options_.adCountTime;
    round_ = std::make_unique<app::RoundServices>(front_, now, [this](eng::ShowResult result) {
      if (recorder_) recorder_->Add(app::RunEvent::Kind::VideoEnded, static_cast<int>(result));
    });
    StartEngine(round_->services(), seed);
    round_->Follow(*engine_);
    recorder_.emplace(std::move(start), *engine_);
    ended_for_ = 0;
    engine_->LoadScene(scene);
  }

  // Keeps the round's recording once it has ended.
  void FinishRound() {
    if (!recorder_) return;
    const app::RunRecording run = recorder_->Finish();
    recorder_.reset();
    if (runs_) runs_->Keep(run);
  }

  void WatchKept(const std::string& name) {
    const app::KeptRun* kept = runs_ ? runs_->shelf().Named(name) : nullptr;
    std::optional<app::RunRecording> run = kept ? runs_->Read(*kept) : std::nullopt;
    if (run) StartWatch(std::move(*run));
  }

  void StartWatch(app::RunRecording run) {
    FinishRound();
    DropEngine(run.level);
    watched_ = std::move(run);
    const app::RunRecording& w = *watched_;
    RateManager::oldTimeExec = {w.remindMillis};
    DailyRound::day = w.mode == app::RunRecording::Mode::Daily ? w.day : 0;
    feed_.emplace(w);
    controls_.emplace(w);
    watch_frame_ = 0;
    round_ = std::make_unique<app::RoundServices>(front_, w, [this](eng::ShowResult result) {
      if (feed_ && engine_) feed_->VideoEnded(engine_->time().frameCount(), result);
    });
    StartEngine(round_->services(), w.seed);
    round_->Follow(*engine_);
    engine_->LoadScene(std::string(app::SceneOf(w.mode)));
  }

  // The frames of the watched run this frame of the screen asks for; loads the run asks for
  // (a button pressed at its end) are not followed.
  void WatchFrames() {
    const app::RunRecording& run = *watched_;
    for (int n = controls_->FramesNow(); n > 0; --n) {
      feed_->Feed(++watch_frame_, *engine_);
      engine_->RunFrame(kFixedStep);
      engine_->TakeHandedOver();
      controls_->Played(watch_frame_);
    }
    if (watch_frame_ == run.frames && controls_->FramesNow() == 0 && !watch_ended_) {
      watch_ended_ = true;
      controls_->Ended(Matches() ? "" : "This run does not match");
    }
  }

  bool Matches() const {
    const app::RunRecording& run = *watched_;
    const CheckHeart* round = engine_->FindComponent<CheckHeart>();
    const std::string end(app::RoundEnd(*engine_));
    const int stars = end == "cleared" && round ? round->startEnd : 0;
    return end == run.end && Score::score == run.score && stars == run.stars &&
           feed_->videosMatch();
  }

  // Back to the menu from watching: the level table after a level, the modes after the others.
  void StopWatch() {
    const bool level = watched_->mode == app::RunRecording::Mode::Level;
    watched_.reset();
    feed_.reset();
    controls_.reset();
    watch_ended_ = false;
    UIManager::isMenuLevel = level;
    UIManager::isMenuSurvival = !level;
    DropEngine(0);
    DailyRound::day = 0;
    StartEngine(front_, RoundSeed(seed_, rounds_++));
    engine_->LoadScene(std::string(scenes::kStart));
  }

  void PressWatchControl(eng::Vec2 at) {
    switch (controls_->Press(at)) {
      case app::WatchControls::Ask::Restart: {
        app::RunRecording run = std::move(*watched_);
        watch_ended_ = false;
        StartWatch(std::move(run));
        break;
      }
      case app::WatchControls::Ask::Close:
        StopWatch();
        break;
      case app::WatchControls::Ask::None:
        break;
    }
  }

  const std::vector<eng::DrawItem>& Drawn() {
    if (!controls_) return engine_->renderList().items();
    drawn_ = engine_->renderList().items();
    const std::vector<eng::DrawItem> over = controls_->Items();
    drawn_.insert(drawn_.end(), over.begin(), over.end());
    return drawn_;
  }

  const app::KeptRun* Kept(std::string_view scene, int score) const {
    const std::optional<app::RunRecording::Mode> mode = app::RecordedModeOf(scene);
    return runs_ && mode ? runs_->shelf().WithScore(*mode, score) : nullptr;
  }

  void Finish() {
    FinishRound();
    if (!watched_) engine_->prefs().Save();
    if (options_.summary)
      std::printf("%s\n", app::ToJson(record_->Summary(*engine_, prefs_)).c_str());
  }
  // Screenshot, autoplay, replay and watch runs with fixed steps owe nothing to the clock: they go
  // as fast as the machine allows.
  bool Unpaced() const {
    return options_.fixedStep && (!options_.screenshot.empty() || options_.autoplay ||
                                  !options_.replay.empty() || !options_.watch.empty());
  }
  static void LogFirstFrame(std::chrono::steady_clock::time_point started) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    eng::Log::Info("first frame shown after " + std::to_string(ms.count()) + " ms");
  }
  // At most 60 frames a second, also where the display does not wait for its refresh.
  static void Pace(std::chrono::steady_clock::time_point frame_start) {
    const auto spent = std::chrono::steady_clock::now() - frame_start;
    const auto frame = std::chrono::duration<double>(kFixedStep);
    if (spent < frame)
      SDL_Delay(
          static_cast<Uint32>(std::chrono::duration<double, std::milli>(frame - spent).count()));
  }

  void HandleEvents() {
    SDL_Event e;
    while (running_ && SDL_PollEvent(&e)) {
      if (watched_) {
        HandleWatching(e);
      } else {
        Handle(e);
      }
    }
  }
  // While a run is watched the player's touches and keys go to the controls, never to the run.
  void HandleWatching(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        running_ = false;
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11) screen_.ToggleFullscreen();
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) StopWatch();
        if (e.key.keysym.sym == SDLK_SPACE) PressWatchControl({102, 58});
        break;
      case SDL_FINGERDOWN:
        PressWatchControl(screen_.ToField(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) screen_.Resized();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) screen_.Invalidate();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          controls_->Pause();
        break;
      default:
        break;
    }
  }
  void Handle(const SDL_Event& e) {
    eng::Input& input = engine_->input();
    switch (e.type) {
      case SDL_QUIT:
        running_ = false;
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11) screen_.ToggleFullscreen();
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.PressBack();
        break;
      case SDL_FINGERDOWN:
        input.FingerDown(Finger(e), screen_.ToField(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        input.FingerMove(Finger(e), screen_.ToField(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        input.FingerUp(Finger(e), screen_.ToField(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(e.window.event);
        break;
      default:
        break;
    }
  }
  void HandleWindow(Uint8 event) {
    if (event == SDL_WINDOWEVENT_SIZE_CHANGED) screen_.Resized();
    if (event == SDL_WINDOWEVENT_EXPOSED) screen_.Invalidate();
    // A window left or minimised pauses the round in play (resumed by hand) and the sound.
    if (event == SDL_WINDOWEVENT_FOCUS_LOST || event == SDL_WINDOWEVENT_MINIMIZED) {
      if (recorder_) recorder_->Add(app::RunEvent::Kind::FocusLost);
      AppFocus::Lost(*engine_);
    }
    if (event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      if (recorder_) recorder_->Add(app::RunEvent::Kind::FocusBack);
      AppFocus::Back(*engine_);
    }
  }
  // Fingers get small ids of their own; the mouse and every touch device share the numbering.
  int Finger(const SDL_Event& e) {
    const auto key = std::pair{e.tfinger.touchId, e.tfinger.fingerId};
    auto it = fingers_.find(key);
    if (it == fingers_.end()) it = fingers_.emplace(key, next_finger_++).first;
    const int id = it->second;
    if (e.type == SDL_FINGERUP) fingers_.erase(it);
    return id;
  }

  const Options& options_;
  Screen& screen_;
  eng::MemoryPrefs& prefs_;
  eng::Resources& resources_;
  app::RunFolder* runs_;
  const app::DataVersion version_;
  const std::uint64_t seed_;
  int rounds_ = 0;
  MixerAudio audio_;
  DesktopDevice device_;
  app::OutsideServices outside_;
  eng::EngineServices front_;
  std::unique_ptr<app::RoundServices> round_;  // the services of the round or the watched run
  std::unique_ptr<eng::Engine> engine_;
  std::optional<app::RunRecorder> recorder_;  // while a round is played, until it has ended
  int ended_for_ = 0;                         // frames since the round ended
  std::optional<app::RunRecording> watched_;
  std::optional<app::RunFeed> feed_;
  std::optional<app::WatchControls> controls_;
  std::int64_t watch_frame_ = 0;
  bool watch_ended_ = false;
  std::string pending_watch_;
  std::vector<eng::DrawItem> drawn_;
  app::Autoplayer autoplayer_;
  std::optional<app::HumanPlayer> human_;  // --player
  std::optional<app::PlayRecord> record_;
  std::optional<app::Replay> replay_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  int next_finger_ = 0;
  bool running_ = true;
};

// Info and above go to the terminal.
int LogToStderr() {
  return eng::Log::AddSink([](eng::LogLevel level, std::string_view line) {
    if (level == eng::LogLevel::Debug) return;
    std::fprintf(stderr, "[%s] %.*s\n", eng::LogLevelName(level), static_cast<int>(line.size()),
                 line.data());
  });
}

}  // namespace

int RunGame(const Options& options) {
  const auto started = std::chrono::steady_clock::now();
  if (!options.screenshot.empty()) {
    if (const std::string why = WhyNotWritable(options.screenshot); !why.empty()) {
      std::fprintf(stderr, "tombthumper: cannot write the screenshot %s: %s\n",
                   app::Quoted(options.screenshot).c_str(), why.c_str());
      return 2;
    }
  }
  LogToStderr();
  ResetSharedValues();
  app::DiskFiles files;
  std::optional<app::Replay> replay;
  if (!options.replay.empty() && !(replay = LoadReplay(options.replay))) return 2;
  const std::string data = DataFolder();
  eng::FolderResources resources(files, data);
  const app::DataVersion version = app::CurrentDataVersion(resources);
  std::optional<app::RunRecording> watched;
  if (!options.watch.empty() && !(watched = LoadWatched(options.watch, version))) return 2;
  const std::string save_path = PrefsPath(options);
  app::SaveOnDisk save(files, save_path);
  app::RunFolder runs(files, app::RunFolderBeside(save_path), version, save.saving());
  if (!options.exportRun.empty()) return ExportRun(options, runs, files);
  if (!watched && options.level > 0 && !LevelIsOpen(options.level, save.prefs())) return 2;
  if (!watched && !options.scene.empty() && !ModeIsOpen(options.scene, save.prefs())) return 2;
  SdlSession sdl;
  if (!sdl.ok()) {
    ReportNoDisplay();
    return 1;
  }
  const bool played = options.screenshot.empty();
  const std::string place_path = WindowPlacePath(options);
  Screen screen("Tombthumper", data + "/art", data + kFont, played,
                StartPlace(options, files, place_path));
  if (!screen.ok()) {
    ReportNoDisplay();
    return 1;
  }
  Game game(options, resources, save.prefs(), screen, &runs, version);
  if (replay) game.set_replay(std::move(*replay));
  game.Start(std::move(watched));
  const int result = game.Run(started);
  if (played) SaveWindowPlace(files, place_path, screen.Place());
  return result;
}

}  // namespace desktop
