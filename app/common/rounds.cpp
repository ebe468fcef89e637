/*
 * Owns the one engine that runs at a time and replaces it for each round played and each run
 * watched. In play, Frame steps the engine, counts the frames since the round's end, and only then
 * acts on a scene the game asked for or a run picked in the menu, since both may destroy the
 * engine. The game's shared values live outside the engine, so DropEngine resets them and carries
 * a few across. Watching fills watched_, feed_ and controls_ together; playing a round fills
 * recorder_.
 */
#include "common/rounds.h"

#include <cmath>
#include <utility>

#include "common/clip_lengths.h"
#include "common/play_run.h"
#include "common/play_summary.h"
#include "core/scene_names.h"
#include "core/shared_values.h"
#include "platform/log.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "progress/daily_round.h"
#include "scenes/game_scenes.h"
#include "services/rate_manager.h"
#include "ui/app_focus.h"
#include "ui/ui_manager.h"
#include "ui/ui_story_manager.h"

namespace app {
namespace {

// A new seed for each round after the first: the first one's, stirred (splitmix64).
std::uint64_t RoundSeed(std::uint64_t first, int round) {
  if (round == 0) return first;
  std::uint64_t z = first + static_cast<std::uint64_t>(round) * 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  // Cut to 62 bits and made odd, so the seed is never 0: a stirred value of 8 becomes 9.
  return ((z ^ (z >> 31)) & ((std::uint64_t{1} << 62) - 1)) | 1;
}

bool IsPlayScene(std::string_view scene) {
  return RecordedModeOf(scene).has_value();
}

}  // namespace

Rounds::Rounds(Setup setup) : setup_(setup) {
  setup_.front.prefs = setup_.save;
  WatchableRuns::lent = this;
}

Rounds::~Rounds() {
  // A Rounds made later may have put itself here, and its pointer must stay.
  if (WatchableRuns::lent == this) WatchableRuns::lent = nullptr;
  // The recorder was built on the engine, so it goes first; the engine goes before round_, whose
  // services it was lent.
  recorder_.reset();
  engine_.reset();
}

void Rounds::Start(const std::string& scene) {
  if (IsPlayScene(scene)) return StartRound(scene);
  StartEngine(setup_.front, setup_.seed);
  engine_->LoadScene(scene);
}

void Rounds::StartEngine(const eng::EngineServices& services, std::uint64_t seed) {
  eng::EngineServices seeded = services;
  seeded.seed = seed;
  engine_ = std::make_unique<eng::Engine>(seeded);
  RegisterGameScenes(*engine_);
  TellClipLengths(engine_->audio());
  engine_->HandOverLoads(true);
}

// Drops the engine, and the shared values with it but those the next one is handed.
void Rounds::DropEngine(int level) {
  // These are read before ResetSharedValues and written back after it, so another value that has
  // to outlive the engine needs a line in both places. The level comes from the caller.
  const eng::DateTime remind = RateManager::oldTimeExec;
  const bool menu_level = UIManager::isMenuLevel, menu_modes = UIManager::isMenuSurvival;
  const int daily = DailyRound::day;
  const bool restart = UIStoryManager::isRestart;
  recorder_.reset();
  engine_.reset();
  round_.reset();
  ResetSharedValues();
  UIManager::level = level;
  UIManager::isMenuLevel = menu_level;
  UIManager::isMenuSurvival = menu_modes;
  RateManager::oldTimeExec = remind;
  DailyRound::day = daily;
  UIStoryManager::isRestart = restart;
}

void Rounds::Frame(float real, bool fixed) {
  if (watched_) return WatchFrames();
  // A round is played at the fixed step, so that its recording plays back alike.
  engine_->RunFrame(fixed || recorder_ ? kStep : real);
  if (recorder_) {
    // The count falls back to 0 if the round runs again, so only kSettleFrames ended frames in a
    // row finish it. After that recorder_ is empty and frames go at `real` again.
    ended_for_ = RoundEnd(*engine_) == "running" ? 0 : ended_for_ + 1;
    if (ended_for_ >= kSettleFrames) FinishRound();
  }
  const std::string next = engine_->TakeHandedOver();
  if (!next.empty()) SwitchTo(next);
  if (!pending_watch_.empty()) WatchKept(std::exchange(pending_watch_, {}));
}

// A scene the game asked for, once its frame is over: a round in an engine of its own, the menu
// where the game was.
void Rounds::SwitchTo(const std::string& scene) {
  // An ended round left before its settle frames are over is still kept here, before StartRound
  // drops its recorder.
  FinishRound();
  just_kept_.clear();
  if (IsPlayScene(scene)) return StartRound(scene);
  engine_->LoadScene(scene);
}

void Rounds::StartRound(const std::string& scene) {
  just_kept_.clear();
  DropEngine(UIManager::level);
  const int day = DailyRound::day;
  const std::optional<RunRecording::Mode> mode =
      day ? RunRecording::Mode::Daily : RecordedModeOf(scene);
  const std::uint64_t seed = day ? DailyRound::SeedOf(day) : RoundSeed(setup_.seed, rounds_++);
  const std::int64_t now = setup_.front.device ? setup_.front.device->Now().unixMillis : 0;
  // Both callers have checked IsPlayScene, so mode holds a value. The save is read here, before
  // the new engine can change it.
  RunRecording start =
      RecordingStart(*mode, UIManager::level, seed, *setup_.save, setup_.version, now);
  start.day = day;
  start.restart = UIStoryManager::isRestart;
  if (const eng::Device* device = setup_.front.device) {
    const eng::Vec2 screen = device->ScreenSize();
    start.screenWidth = static_cast<int>(std::lround(screen.x));
    start.screenHeight = static_cast<int>(std::lround(screen.y));
    start.lessMotion = device->PrefersLessMotion();
  }
  start.services = setup_.services;
  start.adCountTime = setup_.adCountTime;
  round_ = std::make_unique<RoundServices>(setup_.front, now, [this](eng::ShowResult result) {
    // recorder_ is empty until the round is set up and again once it has finished; a video ending
    // then is not noted.
    if (recorder_) recorder_->Add(RunEvent::Kind::VideoEnded, static_cast<int>(result));
  });
  // The round is played on the screen's shape of its start, and played back on it.
  const eng::Vec2 screen = round_->services().device->ScreenSize();
  // Taken from the round's device, which falls back on the reference screen when the front has
  // none.
  start.screenWidth = static_cast<int>(std::lround(screen.x));
  start.screenHeight = static_cast<int>(std::lround(screen.y));
  // The order matters: the engine needs the services, the clock and the recorder need the engine,
  // and the scene loads last so that the recorder is there from its first frame.
  StartEngine(round_->services(), seed);
  round_->Follow(*engine_);
  recorder_.emplace(std::move(start), *engine_);
  ended_for_ = 0;
  engine_->LoadScene(scene);
}

// Keeps the round's recording once it has ended.
void Rounds::FinishRound() {
  // With no recorder there is nothing to do, so SwitchTo, Watch and Close can call this at any
  // time.
  if (!recorder_) return;
  const RunRecording run = recorder_->Finish();
  const bool complete = recorder_->complete();
  recorder_.reset();
  if (!complete) {
    eng::Log::Warning("The round had more fingers than a recording holds; it is not kept");
    return;
  }
  // A round left while still running is dropped.
  if (run.end == "running" || !setup_.keeper) return;
  setup_.keeper->Keep(run);
  just_kept_ = KeptName(run);
}

const KeptRun* Rounds::JustKept() const {
  // Looked up anew each time, since the shelf can drop a run to make room; then this is null.
  return setup_.keeper && !just_kept_.empty() ? setup_.keeper->shelf().Named(just_kept_) : nullptr;
}

std::optional<RunRecording> Rounds::Shareable() {
  if (watched_) return watched_;
  const KeptRun* kept = JustKept();
  return kept ? setup_.keeper->Read(*kept) : std::nullopt;
}

void Rounds::WatchKept(const std::string& name) {
  const KeptRun* kept = setup_.keeper ? setup_.keeper->shelf().Named(name) : nullptr;
  std::optional<RunRecording> run = kept ? setup_.keeper->Read(*kept) : std::nullopt;
  if (run) Watch(std::move(*run));
}

void Rounds::Watch(RunRecording run) {
  // DropEngine resets the recorder, so an ended round must be kept before it.
  FinishRound();
  just_kept_.clear();
  DropEngine(run.level);
  watched_ = std::move(run);
  const RunRecording& w = *watched_;
  // DropEngine carried over the earlier values, so the run's own are set after it and before its
  // scene loads.
  RateManager::oldTimeExec = {w.remindMillis};
  DailyRound::day = w.mode == RunRecording::Mode::Daily ? w.day : 0;
  UIStoryManager::isRestart = w.restart;
  feed_.emplace(w);
  controls_.emplace(w);
  watch_frame_ = 0;
  watch_ended_ = false;
  round_ = std::make_unique<RoundServices>(setup_.front, w, [this](eng::ShowResult result) {
    if (feed_ && engine_) feed_->VideoEnded(engine_->time().frameCount(), result);
  });
  StartEngine(round_->services(), w.seed);
  round_->Follow(*engine_);
  engine_->LoadScene(std::string(SceneOf(w.mode)));
}

// The frames of the watched run this frame of the screen asks for; loads the run asks for (a
// button pressed at its end) are not followed.
void Rounds::WatchFrames() {
  for (int n = controls_->FramesNow(); n > 0; --n) {
    // Frames count from 1, and a frame's input goes in before it runs.
    feed_->Feed(++watch_frame_, *engine_);
    engine_->RunFrame(kStep);
    engine_->TakeHandedOver();
    controls_->Played(watch_frame_);
  }
  if (watch_frame_ == watched_->frames && !watch_ended_) {
    watch_ended_ = true;
    watch_matched_ = Matches();
    controls_->Ended(watch_matched_ ? "" : "This run does not match");
  }
}

std::string Rounds::watchState() const {
  if (!watched_) return {};
  if (!watch_ended_) return "playing";
  return watch_matched_ ? "matches" : "does not match";
}

bool Rounds::Matches() const {
  const RunRecording& run = *watched_;
  const CheckHeart* round = engine_->FindComponent<CheckHeart>();
  const std::string end(RoundEnd(*engine_));
  // Stars count for a cleared round alone; any other end compares 0 with the recording.
  const int stars = end == "cleared" && round ? round->startEnd : 0;
  return end == run.end && Score::score == run.score && stars == run.stars && feed_->videosMatch();
}

// The level table after a level, the mode choice after the others.
void Rounds::StopWatching() {
  if (!watched_) return;
  const bool level = watched_->mode == RunRecording::Mode::Level;
  watched_.reset();
  feed_.reset();
  controls_.reset();
  // DropEngine carries these two over, so they are set before it; the day would be carried too, so
  // it is cleared after.
  UIManager::isMenuLevel = level;
  UIManager::isMenuSurvival = !level;
  DropEngine(0);
  DailyRound::day = 0;
  StartEngine(setup_.front, RoundSeed(setup_.seed, rounds_++));
  engine_->LoadScene(std::string(scenes::kStart));
}

void Rounds::PressWhileWatching(eng::Vec2 at) {
  if (!controls_) return;
  switch (controls_->Press(at)) {
    case WatchControls::Ask::Restart: {
      RunRecording run = std::move(*watched_);
      watched_.reset();
      Watch(std::move(run));
      break;
    }
    case WatchControls::Ask::Close:
      StopWatching();
      break;
    case WatchControls::Ask::None:
      break;
  }
}

void Rounds::FocusLost() {
  if (controls_) return controls_->Pause();
  if (recorder_) recorder_->Add(RunEvent::Kind::FocusLost);
  AppFocus::Lost(*engine_);
}

void Rounds::FocusBack() {
  if (controls_) return;
  if (recorder_) recorder_->Add(RunEvent::Kind::FocusBack);
  AppFocus::Back(*engine_);
}

const std::vector<eng::DrawItem>& Rounds::Drawn() {
  // With no controls this is the engine's own list; otherwise drawn_ is refilled, so the reference
  // holds until the next call. The controls come last, to lie on top.
  if (!controls_) return engine_->renderList().items();
  drawn_ = engine_->renderList().items();
  const std::vector<eng::DrawItem> over = controls_->Items();
  drawn_.insert(drawn_.end(), over.begin(), over.end());
  return drawn_;
}

template <class Find>
const KeptRun* Rounds::Offered(Find find) const {
  // A playable run wins even over a better one that is not: with a level's 900 not playable and
  // its 700 playable, the 700 is offered.
  if (!setup_.keeper) return nullptr;
  const RunShelf& shelf = setup_.keeper->shelf();
  const KeptRun* playable = find(shelf, true);
  return playable ? playable : find(shelf, false);
}

template <class Find>
WatchableRuns::Kept Rounds::KeptOf(Find find) const {
  const KeptRun* kept = Offered(find);
  if (!kept) return Kept::None;
  return kept->playable ? Kept::Watchable : Kept::Older;
}

void Rounds::WatchOffered(const KeptRun* kept) {
  // This only notes the name. The press may come from inside the engine's frame, and Watch
  // destroys that engine, so Frame starts the run afterwards.
  if (kept && kept->playable) pending_watch_ = kept->name;
}

namespace {

// A level's best is offered once it has cleared the level.
auto LevelRun(int level) {
  return [level](const RunShelf& shelf, bool playable) -> const KeptRun* {
    const KeptRun* best = shelf.BestOfLevel(level, playable);
    return best && best->run.stars > 0 ? best : nullptr;
  };
}

auto ScoreRun(std::string_view scene, int score) {
  // The mode is worked out now, so the finder does not hold on to the text of `scene`; a scene
  // with no recorded mode finds nothing.
  return [mode = RecordedModeOf(scene), score](const RunShelf& shelf,
                                               bool playable) -> const KeptRun* {
    return mode ? shelf.WithScore(*mode, score, playable) : nullptr;
  };
}

auto DayRun(int day) {
  return [day](const RunShelf& shelf, bool playable) { return shelf.BestOfDay(day, playable); };
}

}  // namespace

WatchableRuns::Kept Rounds::OfLevel(int level) const {
  return KeptOf(LevelRun(level));
}

WatchableRuns::Kept Rounds::OfScore(std::string_view scene, int score) const {
  return KeptOf(ScoreRun(scene, score));
}

WatchableRuns::Kept Rounds::OfDay(int day) const {
  return KeptOf(DayRun(day));
}

void Rounds::WatchLevel(int level) {
  WatchOffered(Offered(LevelRun(level)));
}

void Rounds::WatchScore(std::string_view scene, int score) {
  WatchOffered(Offered(ScoreRun(scene, score)));
}

void Rounds::WatchDay(int day) {
  WatchOffered(Offered(DayRun(day)));
}

}  // namespace app
