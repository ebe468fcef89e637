/*
 * Refuses a run made under other data, then plays the rest on a copy of their save in memory and
 * compares the outcome with what the recording claims.
 */
#include "common/run_check.h"

#include "common/data_version.h"
#include "common/play_run.h"
#include "platform/prefs.h"

namespace app {

RunCheck CheckRun(const RunRecording& run, eng::Resources& resources) {
  RunCheck check;
  // Done first, since under other data a different end would prove nothing about the run.
  if (std::string why = WhyNotPlayable(run, CurrentDataVersion(resources)); !why.empty()) {
    check.verdict = RunCheck::Verdict::OtherVersion;
    check.why = std::move(why);
    return check;
  }
  eng::MemoryPrefs save;
  for (const auto& [key, value] : run.save) save.SetInt(key, value);
  const RunResult result = Play({.watch = &run}, resources, save);
  check.summary = result.summary;
  const PlaySummary& s = result.summary;
  // The videos are looked at only when end, score and stars agree; a run that passes both keeps
  // the default verdict, Matches.
  if (s.end != run.end || s.score != run.score || s.stars != run.stars) {
    check.verdict = RunCheck::Verdict::DoesNotMatch;
    check.why = "this run does not match: it claims " + run.end + " with score " +
                std::to_string(run.score) + ", it plays to " + s.end + " with score " +
                std::to_string(s.score);
  } else if (!result.videosMatch) {
    check.verdict = RunCheck::Verdict::DoesNotMatch;
    check.why = "this run does not match: its videos ended otherwise than it says";
  }
  return check;
}

}  // namespace app
