// The one loop of every run without a window: plays a scene with no screen and no sound device,
// as fast as the machine allows, at steps of 1/60 s, from a seed with scripted or automatic
// touches, and tells what came of it. The headless runner, the level runs, the fuzz targets, the
// tests and the benchmarks all call `Play`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/autoplayer.h"
#include "common/human_profile.h"
#include "common/play_summary.h"
#include "common/replay.h"
#include "common/run_recording.h"
#include "core/scene_names.h"

namespace eng {
class Engine;
class MemoryPrefs;
class Resources;
}  // namespace eng

namespace app {

inline constexpr float kStep = 1.0f / 60;
// Without a frame count a run stops when its round ends, by default after a simulated hour.
inline constexpr std::int64_t kLongestRound = std::int64_t{60} * 60 * 60;
// Frames played on after a round ends, so its records are kept and its dialog shows.
inline constexpr int kSettleFrames = 60;

struct RunSettings {
  std::string_view scene = scenes::kLevel;
  int level = 1;
  std::uint64_t seed = 1;
  bool autoplay = false;
  int framesBetweenTaps = Autoplayer::kFramesBetweenTaps;  // a slower player measures a level
  // A human-like player of this profile plays, its draws seeded from `seed`; null: none.
  const HumanProfile* player = nullptr;
  const Replay* replay = nullptr;  // fed frame by frame, counted from 1
  // A recording to play back: its scene, level, seed, clock, outside services and events are
  // played instead of the fields above (the save is the caller's, filled from the recording).
  const RunRecording* watch = nullptr;
  // Filled with the recording of the first round, as it stands when the run stops.
  RunRecording* record = nullptr;
  // A daily round of this day (UTC days since 1970): time rush on the day's seed; 0: none.
  int day = 0;
  // The device asks for less motion (a watched recording's own wish is taken instead).
  bool lessMotion = false;
  // Exactly this many frames, the ended round staying on screen; 0: until the round ends, or
  // `longestRound` frames.
  std::int64_t frames = 0;
  // With `frames`: rounds follow one another, the next level after a clear (level 1 after the
  // last), the same scene again otherwise; a round still on after `longestRound` frames is
  // started again, as a player would.
  bool repeat = false;
  std::int64_t longestRound = kLongestRound;
  // Without `frames`: frames played on after the round ends.
  int settleFrames = kSettleFrames;
  // Bytes the program has allocated now, sampled at the start of each round; none: not sampled.
  std::function<std::size_t()> memoryInUse = nullptr;
  // Called after every frame, to watch what the run does.
  std::function<void(const eng::Engine&)> afterFrame = nullptr;
};

// What the engine holds at the start of a round, right after its scene was loaded.
struct RoundStart {
  std::int64_t frame = 0;
  std::size_t objects = 0;
  std::size_t routines = 0;
  std::size_t memory = 0;
};

struct RunResult {
  PlaySummary summary;
  std::int64_t endFrame = 0;  // the frame in which the last round ended; 0 while it runs
  std::vector<RoundStart> roundStarts;
  bool videosMatch = true;  // a watched recording's videos ended as it says they did
};

// Plays from a fresh start of the shared values, saving into `prefs`.
RunResult Play(const RunSettings& settings, eng::Resources& resources, eng::MemoryPrefs& prefs);

// Growth is judged from this many round starts on.
inline constexpr std::size_t kRoundsToJudgeGrowth = 6;

// Why the round starts show growth (live objects, routines or memory that keep rising over the
// run), or empty when they stay flat.
std::string GrowthOf(const std::vector<RoundStart>& starts);

}  // namespace app
