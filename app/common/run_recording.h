// One round as it was played: what it started from (mode, level, seed, the versions of the rules
// and of the data, the save, the outside services and the clock) and every input it saw, frame by
// frame, with the result it claims. Its bytes are the uncompressed form that `run_packing`
// deflates; the layout is described in docs/recordings.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/reference_screen.h"

namespace app {

struct RunEvent {
  enum class Kind : std::uint8_t {
    Down,        // a finger went down at (x, y)
    Move,        // it moved to (x, y)
    Up,          // it was lifted at (x, y)
    Back,        // the back key
    FocusLost,   // the app lost its focus (a window left, a page hidden)
    FocusBack,   // it came back
    VideoEnded,  // a rewarded video ended; `value` is how (eng::ShowResult)
  };
  static constexpr int kFingers = 32;

  std::int64_t frame = 0;  // from 1; the event is fed before that frame runs
  Kind kind = Kind::Down;
  int finger = 0;
  std::int32_t x = 0, y = 0;  // sixteenths of a reference pixel, from the bottom-left, y up
  int value = 0;

  friend bool operator==(const RunEvent&, const RunEvent&) = default;
};

struct RunRecording {
  // 1 had no less-motion wish (read as none), 2 no restart mark (read as an arrival).
  static constexpr int kFormat = 3;
  // The largest recording read, compressed or not: a round of a simulated hour of busy play is a
  // few hundred kilobytes.
  static constexpr std::size_t kLargest = 4 << 20;

  enum class Mode : std::uint8_t { Level, Survival, TimeRush, Daily };
  // The stand-ins of the outside services the round had: none, or the local ones with videos that
  // play, fail or are never ready.
  enum class Services : std::uint8_t { Quiet, VideosPlay, VideosFail, VideosNever };

  int rulesVersion = 0;
  std::uint64_t dataHash = 0;
  Mode mode = Mode::Level;
  int level = 1;
  std::uint64_t seed = 1;
  int day = 0;                    // UTC days since 1970 of a daily round; 0 otherwise
  std::int64_t startMillis = 0;   // the clock at the round's start, ms since 1970 UTC
  std::int64_t remindMillis = 0;  // the rate prompt's "remind later" moment then
  Services services = Services::Quiet;
  int adCountTime = -1;  // the remote setting; below 0: the game's default
  int screenWidth = static_cast<int>(eng::kReferenceScreen.x);
  int screenHeight = static_cast<int>(eng::kReferenceScreen.y);
  bool lessMotion = false;  // the device asked for less motion (the save's choice goes first)
  bool restart = false;     // begun by Restart or Retry, not an arrival (no lucky gift then)
  std::vector<std::pair<std::string, int>> save;  // every saved value at the start, by key

  // The result it claims, as the round stood at its last frame.
  std::string end;  // "cleared", "lost", "timed out" or "running"
  int stars = 0;
  int score = 0;
  std::int64_t frames = 0;

  std::vector<RunEvent> events;  // by frame, in the order they were fed

  friend bool operator==(const RunRecording&, const RunRecording&) = default;
};

std::string_view ModeName(RunRecording::Mode mode);  // "level", "survival", "timerush", "daily"
// The play scene a mode is played in, and the mode of a play scene (nothing for the menu).
std::string_view SceneOf(RunRecording::Mode mode);
std::optional<RunRecording::Mode> RecordedModeOf(std::string_view scene);

// The uncompressed bytes.
std::string EncodeRun(const RunRecording& run);

struct DecodedRun {
  std::optional<RunRecording> run;
  std::string error;  // why it is refused, for a person
};
// Refuses anything malformed: a wrong start, another format, a field out of range, events out
// of order or past the last frame, bytes left over.
DecodedRun DecodeRun(std::string_view bytes);

// One line for a person: "time rush, seed 7: timed out, score 1200 (5400 frames)".
std::string RunSummaryText(const RunRecording& run);

}  // namespace app
