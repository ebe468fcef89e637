#include "desktop/game.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/autoplayer.h"
#include "common/data_version.h"
#include "common/disk_files.h"
#include "common/human_player.h"
#include "common/outside_services.h"
#include "common/play_summary.h"
#include "common/replay.h"
#include "common/rounds.h"
#include "common/run_files.h"
#include "common/run_folder.h"
#include "common/run_packing.h"
#include "common/save_on_disk.h"
#include "common/start_choice.h"
#include "core/scene_names.h"
#include "core/shared_values.h"
#include "desktop/desktop_device.h"
#include "desktop/file_checks.h"
#include "desktop/mixer_audio.h"
#include "desktop/screen.h"
#include "desktop/window_place.h"
#include "platform/engine.h"
#include "platform/log.h"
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

// A file kept with the save: beside a save named on the command line, else in the player's data
// folder, else (no data folder) in the working directory, or nowhere where no_folder is empty.
std::string BesideSave(const Options& options, std::string_view beside_prefs,
                       std::string_view in_folder, std::string_view no_folder) {
  if (!options.prefsPath.empty()) return options.prefsPath + std::string(beside_prefs);
  char* folder = SDL_GetPrefPath("tombthumper", "tombthumper");
  std::string path = folder ? std::string(folder) + std::string(in_folder) : std::string(no_folder);
  SDL_free(folder);
  return path;
}

std::string PrefsPath(const Options& options) {
  return BesideSave(options, "", "prefs.txt", "tombthumper-prefs.txt");
}

// The window's place is kept beside the save.
std::string WindowPlacePath(const Options& options) {
  return BesideSave(options, ".window", "window.txt", "tombthumper-window.txt");
}

// The synthesized clips are kept beside the save too.
std::string SoundFolder(const Options& options) {
  return BesideSave(options, ".sounds", "sounds", "");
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

// A level or mode started from the command line must be open, as the menu has it.
bool IsOpen(const Options& options, eng::Prefs& prefs) {
  const std::string asked = options.level > 0 ? std::string(scenes::kLevel) : options.scene;
  const app::StartChoice start = app::ChooseStart(asked, options.level, prefs);
  if (!start.open()) std::fprintf(stderr, "tombthumper: %s\n", start.whyNot.c_str());
  return start.open();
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

// The main loop and what it holds: SDL's events, the rounds (app::Rounds: each round in an
// engine of its own, recorded and kept; a run watched with its controls), the screen.
class Game {
 public:
  Game(const Options& options, eng::Resources& resources, eng::MemoryPrefs& prefs, Screen& screen,
       app::RunFolder* runs, app::DataVersion version, std::string sound_folder)
      : options_(options),
        screen_(screen),
        prefs_(prefs),
        seed_(SeedFrom(options)),
        audio_(std::move(sound_folder)),
        outside_({.quiet = MatchesRunner(options),
                  .video = options.video,
                  .adCountTime = options.adCountTime,
                  .testStore = options.testStore,
                  .adCards = options.adCards},
                 "Desktop"),
        rounds_(Setup(resources, runs, version)) {
    UIManager::level = options.level;
    if (const app::HumanProfile* profile = app::HumanProfileNamed(options.player))
      human_.emplace(*profile, seed_);
  }

  // Starts in the menu, a round, or watching `run`.
  void Start(std::optional<app::RunRecording> run) {
    if (run) {
      rounds_.Watch(std::move(*run));
    } else {
      rounds_.Start(FirstScene(options_));
    }
    record_.emplace(prefs_, seed_);
  }

  void set_replay(app::Replay replay) { replay_ = std::move(replay); }

  int Run(std::chrono::steady_clock::time_point started) {
    auto last = std::chrono::steady_clock::now();
    for (std::int64_t frame = 1; running_; ++frame) {
      const auto frame_start = std::chrono::steady_clock::now();
      HandleEvents();
      if (!running_) break;
      if (!rounds_.watching()) {
        if (replay_) {
          eng::Engine& engine = rounds_.engine();
          replay_->Feed(frame, engine.input(), engine.device().ScreenSize().y);
        }
        if (options_.autoplay) autoplayer_.Play(rounds_.engine());
        if (human_) human_->Play(rounds_.engine());
      }
      const auto now = std::chrono::steady_clock::now();
      const float real = std::chrono::duration<float>(now - last).count();
      last = now;
      rounds_.Frame(real, options_.fixedStep);
      const bool shot = !options_.screenshot.empty() && frame >= options_.afterFrames;
      // A screenshot run shows nobody its frames before the one it keeps.
      const bool shown = options_.screenshot.empty() || shot || !Unpaced();
      screen_.SetCanvasHeight(eng::CanvasSizeFor(rounds_.engine().device().ScreenSize()).y);
      if (shown && screen_.Draw(rounds_.Drawn(), shot || frame == 1)) {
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
  app::Rounds::Setup Setup(eng::Resources& resources, app::RunFolder* runs,
                           app::DataVersion version) {
    device_.screen = screen_.Shape();
    app::Rounds::Setup setup{
        .save = &prefs_,
        .front = {.audio = &audio_, .device = &device_, .resources = &resources},
        .services = outside_.Recorded(),
        .adCountTime = options_.adCountTime,
        .seed = seed_,
        .version = version,
        .keeper = runs};
    outside_.Lend(setup.front);
    return setup;
  }

  void Finish() {
    rounds_.Close();
    if (!rounds_.watching()) rounds_.engine().prefs().Save();
    if (options_.summary)
      std::printf("%s\n", app::ToJson(record_->Summary(rounds_.engine(), prefs_)).c_str());
  }
  // Screenshot, autoplay, replay and watch runs with fixed steps owe nothing to the clock: they
  // go as fast as the machine allows.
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
    while (running_ && SDL_PollEvent(&e)) Handle(e);
  }
  // While a run is watched the player's touches go to its controls, never to the run.
  void Handle(const SDL_Event& e) {
    eng::Input& input = rounds_.engine().input();
    const bool watching = rounds_.watching();
    switch (e.type) {
      case SDL_QUIT:
        running_ = false;
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11) screen_.ToggleFullscreen();
        if (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK) break;
        if (watching) {
          rounds_.StopWatching();
        } else {
          input.PressBack();
        }
        break;
      case SDL_FINGERDOWN:
        if (watching) {
          rounds_.PressWhileWatching(screen_.ToField(e.tfinger.x, e.tfinger.y));
        } else {
          input.FingerDown(Finger(e), screen_.ToField(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_FINGERMOTION:
        if (!watching) input.FingerMove(Finger(e), screen_.ToField(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (!watching) input.FingerUp(Finger(e), screen_.ToField(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(e.window.event);
        break;
      default:
        break;
    }
  }
  void HandleWindow(Uint8 event) {
    if (event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      screen_.Resized();
      device_.screen = screen_.Shape();  // a round under way keeps the shape it started with
    }
    if (event == SDL_WINDOWEVENT_EXPOSED) screen_.Invalidate();
    // A window left or minimised pauses the round in play (resumed by hand) and the sound.
    if (event == SDL_WINDOWEVENT_FOCUS_LOST || event == SDL_WINDOWEVENT_MINIMIZED)
      rounds_.FocusLost();
    if (event == SDL_WINDOWEVENT_FOCUS_GAINED) rounds_.FocusBack();
  }
  // Fingers get small ids of their own, the smallest free one first (as a recording numbers
  // them); the mouse and every touch device share the numbering.
  int Finger(const SDL_Event& e) {
    const auto key = std::pair{e.tfinger.touchId, e.tfinger.fingerId};
    auto it = fingers_.find(key);
    if (it == fingers_.end()) it = fingers_.emplace(key, FreeFinger()).first;
    const int id = it->second;
    if (e.type == SDL_FINGERUP) fingers_.erase(it);
    return id;
  }
  int FreeFinger() const {
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& f) { return f.second == id; }))
      ++id;
    return id;
  }

  const Options& options_;
  Screen& screen_;
  eng::MemoryPrefs& prefs_;
  const std::uint64_t seed_;
  MixerAudio audio_;
  DesktopDevice device_;
  app::OutsideServices outside_;
  app::Rounds rounds_;
  app::Autoplayer autoplayer_;
  std::optional<app::HumanPlayer> human_;  // --player
  std::optional<app::PlayRecord> record_;
  std::optional<app::Replay> replay_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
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
  if (!watched && !IsOpen(options, save.prefs())) return 2;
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
  // Only the copy that owns the save keeps the clips it makes beside it.
  Game game(options, resources, save.prefs(), screen, &runs, version,
            save.saving() ? SoundFolder(options) : std::string());
  if (replay) game.set_replay(std::move(*replay));
  game.Start(std::move(watched));
  const int result = game.Run(started);
  // A copy that does not own the save writes nothing beside it.
  if (played && save.saving()) SaveWindowPlace(files, place_path, screen.Place());
  return result;
}

}  // namespace desktop
