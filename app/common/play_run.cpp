/*
 * Runs rounds frame by frame without a window and judges whether their starts show growth. `Play`
 * settles the settings first, a watched recording overriding the caller's, then resets the shared
 * values, builds the services and the engine on them, loads the scene and steps it. In each frame
 * the touches go in before the engine runs, and the round's state is read after. Much of the
 * game's state is static, so the reset, the values set after it and the scene load must keep their
 * order, and two runs cannot overlap in one process.
 */
#include "common/play_run.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "common/clip_lengths.h"
#include "common/data_version.h"
#include "common/human_player.h"
#include "common/play_modes.h"
#include "common/round_device.h"
#include "common/run_recorder.h"
#include "core/shared_values.h"
#include "platform/engine.h"
#include "progress/daily_round.h"
#include "scenes/game_scenes.h"
#include "scenes/local_services.h"
#include "scenes/round_ui.h"
#include "services/ads_manager.h"
#include "services/rate_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_story_manager.h"

namespace app {
namespace {

class SilentAudio final : public eng::AudioBackend {
 public:
  void Play(std::uint64_t, const eng::AudioClip&, bool) override {}
  void Stop(std::uint64_t, float) override {}
  void SetPaused(bool) override {}
};

// Routines of the scene just left are dropped at the end of the next frame; dropped now, the
// count is the new round's alone.
RoundStart Sample(eng::Engine& engine, const RunSettings& settings) {
  engine.scheduler().Sweep();
  return {engine.time().frameCount(), engine.objectCount(), engine.scheduler().size(),
          settings.memoryInUse ? settings.memoryInUse() : 0};
}

// What the end dialog's buttons would do: the next level after a clear, else the same again
// (a retry, which is no arrival at the level).
void StartNextRound(eng::Engine& engine) {
  // The scene is checked as well because `RoundEnd` also says "cleared" for a survival round that
  // ends with hearts left, and there is no next level there. A round cut short while still
  // "running" takes the retry branch.
  if (RoundEnd(engine) == "cleared" && engine.activeSceneName() == scenes::kLevel) {
    UIManager::level = UIManager::level >= round_ui::kLastLevel ? 1 : UIManager::level + 1;
  } else {
    UIStoryManager::isRestart = true;
  }
  engine.LoadScene(engine.activeSceneName());
}

// The outside services of a watched recording: the local stand-ins it was played with, whose
// videos are noted as they end.
class WatchedServices {
 public:
  // The engine comes as a reference to the caller's pointer because the services must exist before
  // the engine that borrows them. The callback reads that pointer when a video ends, so it sees
  // the engine set later, and frame 0 stands in while it is null.
  WatchedServices(const RunRecording* run, RunFeed* feed, const eng::Engine* const& engine) {
    if (!run || run->services == RunRecording::Services::Quiet) return;
    using local_services::VideoMode;
    const VideoMode mode = run->services == RunRecording::Services::VideosFail ? VideoMode::Fails
                           : run->services == RunRecording::Services::VideosNever
                               ? VideoMode::NeverReady
                               : VideoMode::Plays;
    ads_.emplace(mode);
    // `noted_` wraps `ads_`, so `ads_` is filled first and, being declared first, is destroyed
    // after it.
    noted_.emplace(*ads_, [feed, &engine](eng::ShowResult result) {
      feed->VideoEnded(engine ? engine->time().frameCount() : 0, result);
    });
    host_.emplace(false);  // no advertisement cards while watching
    if (run->adCountTime >= 0) remote_.values[AdsManager::kAdCountTime] = run->adCountTime;
  }
  void Lend(eng::EngineServices& services) {
    // Without a recording, or with a quiet one, nothing was built and the engine keeps its own
    // defaults.
    if (!noted_) return;
    services.ads = &*noted_;
    services.host = &*host_;
    services.remoteConfig = &remote_;
  }

 private:
  std::optional<local_services::LocalAds> ads_;
  std::optional<NotedAds> noted_;
  std::optional<local_services::LocalHost> host_;
  eng::FixedRemoteConfig remote_;
};

// Replaces whatever would make the playback differ from the recording: the touch sources are
// switched off, since the recorded events take their place, and the frame count is the
// recording's. The hooks, the `record` target and the limits stay the caller's.
RunSettings WatchSettings(const RunSettings& settings) {
  RunSettings s = settings;
  if (!settings.watch) return s;
  const RunRecording& run = *settings.watch;
  s.scene = SceneOf(run.mode);
  s.level = run.level;
  s.seed = run.seed;
  s.autoplay = false;
  s.player = nullptr;
  s.replay = nullptr;
  s.frames = run.frames;
  s.repeat = false;
  s.day = run.mode == RunRecording::Mode::Daily ? run.day : 0;
  return s;
}

}  // namespace

RunResult Play(const RunSettings& asked, eng::Resources& resources, eng::MemoryPrefs& prefs) {
  const RunSettings settings = WatchSettings(asked);
  const RunRecording* watch = settings.watch;
  // Comes before the static values below are set, or it could wipe them.
  ResetSharedValues();
  if (watch) {
    RateManager::oldTimeExec = {watch->remindMillis};
    UIStoryManager::isRestart = watch->restart;
  }
  DailyRound::day = settings.day;
  // A recording's own seed wins even for a daily round, so playback does not depend on how a day
  // is turned into a seed.
  const std::uint64_t seed = watch          ? watch->seed
                             : settings.day ? DailyRound::SeedOf(settings.day)
                                            : settings.seed;
  // A day forces time rush, whatever scene was asked for.
  const std::string_view scene = settings.day ? scenes::kTimeMode : settings.scene;
  SilentAudio audio;
  eng::HeadlessDevice headless;
  RoundDevice device(&headless, watch ? watch->startMillis : 0,
                     watch ? eng::Vec2{static_cast<float>(watch->screenWidth),
                                       static_cast<float>(watch->screenHeight)}
                           : headless.screen,
                     watch ? watch->lessMotion : settings.lessMotion, watch != nullptr);
  std::optional<RunFeed> feed;
  if (watch) feed.emplace(*watch);
  // Set once the engine exists; `outside` holds a reference to this variable, not a copy. What the
  // engine borrows is declared before it, and so is destroyed after it.
  const eng::Engine* running = nullptr;
  WatchedServices outside(watch, feed ? &*feed : nullptr, running);
  eng::EngineServices services{
      .prefs = &prefs, .audio = &audio, .device = &device, .resources = &resources, .seed = seed};
  // Comes after the basic fields are filled and before the engine is built, which takes the
  // services as they stand then.
  outside.Lend(services);
  eng::Engine engine(services);
  running = &engine;
  device.Follow(engine);
  RegisterGameScenes(engine);
  TellClipLengths(engine.audio());
  UIManager::level = settings.level;
  engine.SetDrawing(false);  // nobody looks: the render list is not built
  std::optional<RunRecorder> recorder;
  if (settings.record) {
    // A scene with no recorded mode makes no recorder, and `*settings.record` is then left as the
    // caller passed it.
    const std::optional<RunRecording::Mode> mode =
        settings.day ? RunRecording::Mode::Daily : RecordedModeOf(scene);
    if (mode) {
      // Taken before the scene loads, so the recording starts from the save and restart flag that
      // the round itself will find.
      RunRecording start =
          RecordingStart(*mode, settings.level, seed, prefs, CurrentDataVersion(resources), 0);
      start.day = settings.day;
      start.lessMotion = settings.lessMotion;
      start.restart = UIStoryManager::isRestart;
      recorder.emplace(std::move(start), engine);
    }
  }
  engine.LoadScene(std::string(scene));
  PlayRecord record(prefs, seed);
  RunResult result;
  result.roundStarts.push_back(Sample(engine, settings));

  Autoplayer player(settings.framesBetweenTaps);
  std::optional<HumanPlayer> human;
  // Draws from `settings.seed`, not the local `seed`: on a daily round the player can vary while
  // the round keeps the day's seed.
  if (settings.player) human.emplace(*settings.player, settings.seed);
  const std::int64_t last = settings.frames > 0 ? settings.frames : settings.longestRound;
  int ended_for = 0;              // frames since the round ended
  std::int64_t round_frames = 0;  // frames of this round
  // Counted from 1 to match the frame numbers in replay files.
  for (std::int64_t frame = 1; frame <= last; ++frame) {
    if (settings.replay) settings.replay->Feed(frame, engine.input());
    if (feed) feed->Feed(frame, engine);
    if (settings.autoplay) player.Play(engine);
    if (human) human->Play(engine);
    engine.RunFrame(kStep);
    if (settings.afterFrame) settings.afterFrame(engine);
    // Counts the ended frame itself as 1. With 60 settle frames, a round that ends in frame 1800
    // reaches 61 in frame 1860 and stops there, so 60 frames follow the end.
    ended_for = RoundEnd(engine) == "running" ? 0 : ended_for + 1;
    if (ended_for == 1) result.endFrame = frame;
    // The counter moves only when `repeat` is set, because `&&` skips it otherwise; without
    // `repeat` a round is never too long here.
    const bool too_long = settings.repeat && ++round_frames >= settings.longestRound;
    const int settle = settings.frames == 0 ? settings.settleFrames : kSettleFrames;
    if (ended_for <= settle && !too_long) continue;
    if (settings.frames == 0) break;
    if (!settings.repeat) continue;  // the ended round stays on screen until the frames run out
    // A round started now would be counted without being played, and the summary would describe it
    // instead of the one that just ended.
    if (frame == last) break;
    // The first round's recording is closed before the next scene loads. The reset then keeps
    // later rounds out of it and stops the line after the loop from finishing it twice.
    if (recorder) *settings.record = recorder->Finish();
    recorder.reset();
    StartNextRound(engine);
    ended_for = 0;
    round_frames = 0;
    // `endFrame` speaks of the last round only, so a new round clears it.
    result.endFrame = 0;
    record.NextRound();
    result.roundStarts.push_back(Sample(engine, settings));
  }
  result.summary = record.Summary(engine, prefs);
  // Reached with a recorder only while the first round is still the current one.
  if (recorder) *settings.record = recorder->Finish();
  result.videosMatch = !feed || feed->videosMatch();
  return result;
}

// What grows without end shows as a last third of the rounds that starts with more than the
// first third did. Some is allowed: what the objects kept across loads hold at the moment (an
// achievement notice on its way), and the allocator's own bookkeeping.
std::string GrowthOf(const std::vector<RoundStart>& starts) {
  if (starts.size() < kRoundsToJudgeGrowth) return {};
  // With 20 starts a third is 6: the highest of starts 0 to 5 is held against the highest of 14 to
  // 19, and the middle eight are ignored.
  const std::size_t third = starts.size() / 3;
  auto most = [&](std::size_t from, std::size_t to, std::size_t RoundStart::*field) {
    std::size_t m = 0;
    for (std::size_t i = from; i < to; ++i) m = std::max(m, starts[i].*field);
    return m;
  };
  constexpr std::size_t kCountSlack = 8;
  constexpr std::size_t kMemorySlack = std::size_t{1} << 20;
  constexpr std::tuple<const char*, std::size_t RoundStart::*, std::size_t> kWatched[] = {
      {"live objects", &RoundStart::objects, kCountSlack},
      {"routines", &RoundStart::routines, kCountSlack},
      {"memory in use", &RoundStart::memory, kMemorySlack}};
  for (const auto& [name, field, slack] : kWatched) {
    const std::size_t early = most(0, third, field);
    const std::size_t late = most(starts.size() - third, starts.size(), field);
    // The slack itself is allowed: from 100 objects early on, 108 passes and 109 is reported. Only
    // the first watched count that grew is named. Memory that was not sampled is 0 throughout and
    // cannot trip this.
    if (late > early + slack)
      return std::string(name) + " at round start grew from " + std::to_string(early) + " to " +
             std::to_string(late) + " over " + std::to_string(starts.size()) + " rounds";
  }
  return {};
}

}  // namespace app
