// The check of a recording that a score service would run on every run sent to it: played
// headless under this game's rules and data, does it end where it claims to?
#pragma once

#include <string>

#include "common/play_summary.h"
#include "common/run_recording.h"

namespace eng {
class Resources;
}

namespace app {

struct RunCheck {
  enum class Verdict { Matches, OtherVersion, DoesNotMatch };
  Verdict verdict = Verdict::Matches;
  std::string why;      // for the two refusals, for a person
  PlaySummary summary;  // of the playback; empty for another version
};

RunCheck CheckRun(const RunRecording& run, eng::Resources& resources);

}  // namespace app
