// The headless runner: plays a scene with no window and no sound, prints one summary line.
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/disk_files.h"
#include "common/play_run.h"
#include "common/replay.h"
#include "common/run_check.h"
#ifndef __EMSCRIPTEN__
#include "common/run_files.h"
#include "common/run_packing.h"
#endif
#include "common/save_on_disk.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "progress/active_level_btb.h"
#include "progress/daily_round.h"
#include "sim/memory_in_use.h"
#include "sim/sim_options.h"

namespace {

// Warnings and errors go to the terminal; the summary alone goes to the standard output.
void LogToStderr() {
  // A string_view need not end in a NUL, so the length goes along as the precision of %.*s, which
  // takes an int.
  eng::Log::AddSink([](eng::LogLevel level, std::string_view line) {
    if (level < eng::LogLevel::Warning) return;
    std::fprintf(stderr, "[%s] %.*s\n", eng::LogLevelName(level), static_cast<int>(line.size()),
                 line.data());
  });
}

void Print(const app::PlaySummary& summary, bool json) {
  const std::string line = json ? app::ToJson(summary) : app::ToText(summary);
  std::printf("%s\n", line.c_str());
}

#ifdef __EMSCRIPTEN__
// Recordings are deflated with zlib, which this build leaves to the page.
int Watch(const sim::SimOptions&) {
  std::fprintf(stderr, "tombthumper-sim: this build reads no recordings\n");
  return 1;
}
bool Record(const sim::SimOptions&, app::DiskFiles&, const app::RunRecording&) {
  return false;
}
#else
// Plays a recording back and turns the outcome into the exit status: 1 when it does not decode, 4
// when CheckRun finds another version, 5 when the end does not match, else 0. Of the options it
// reads just the recording and json; the save and the play options take no part.
int Watch(const sim::SimOptions& o) {
  const app::DecodedRun decoded = app::LoadRun(o.watch);
  if (!decoded.run) {
    std::fprintf(stderr, "tombthumper-sim: bad recording %s, %s\n", app::Quoted(o.watch).c_str(),
                 decoded.error.c_str());
    return 1;
  }
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  const app::RunCheck check = app::CheckRun(*decoded.run, resources);
  // Leaves before Print, so the standard output stays empty for a recording of another version,
  // while a mismatch below still prints its summary first.
  if (check.verdict == app::RunCheck::Verdict::OtherVersion) {
    std::fprintf(stderr, "tombthumper-sim: the recording is from another version of the game: %s\n",
                 check.why.c_str());
    return 4;
  }
  Print(check.summary, o.json);
  if (check.verdict == app::RunCheck::Verdict::DoesNotMatch) {
    std::fprintf(stderr, "tombthumper-sim: %s\n", check.why.c_str());
    return 5;
  }
  return 0;
}

bool Record(const sim::SimOptions& o, app::DiskFiles& files, const app::RunRecording& run) {
  if (files.ReplaceAtomically(o.record, app::PackRun(run))) return true;
  std::fprintf(stderr, "tombthumper-sim: cannot write the recording %s\n",
               app::Quoted(o.record).c_str());
  return false;
}
#endif

// Today's daily round, by the machine's clock.
int Today() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return DailyRound::DayOf({std::chrono::duration_cast<std::chrono::milliseconds>(since).count()});
}

int Run(const sim::SimOptions& o) {
  if (!o.watch.empty()) return Watch(o);
  app::DiskFiles files;
  // Lives until Run returns, because Play is given a pointer into it; empty means no timed
  // touches.
  std::optional<app::Replay> replay;
  if (!o.replay.empty()) {
    replay = app::ReadReplayFile(o.replay);
    if (!replay->error.empty()) {
      std::fprintf(stderr, "tombthumper-sim: bad replay %s, %s\n", app::Quoted(o.replay).c_str(),
                   replay->error.c_str());
      return 1;
    }
  }
  std::unique_ptr<app::SaveOnDisk> save;
  eng::MemoryPrefs memory;
  if (!o.prefsPath.empty()) save = std::make_unique<app::SaveOnDisk>(files, o.prefsPath);
  // Both candidates are declared above, so the reference stays good to the end of Run.
  eng::MemoryPrefs& prefs = save ? save->prefs() : memory;
  if (save) {
    // A save opens its levels as the game's level table does before anything is played.
    ActiveLevelBtb::OpenLevels(prefs);
    prefs.Save();
  }
  eng::FolderResources resources(files, TT_DATA_DIR);
  app::RunRecording recording;
  // Option values that stand for a default are resolved here: day -1 (kToday) becomes today's
  // number while 0 stays no daily round, a longestRound of 0 becomes kLongestRound, and empty
  // names become null pointers. The replay and the recording go in by address, so both must
  // outlive this call.
  const app::RunResult result =
      app::Play({.scene = o.scene,
                 .level = o.level,
                 .seed = o.seed,
                 .autoplay = o.autoplay,
                 .player = o.player.empty() ? nullptr : app::HumanProfileNamed(o.player),
                 .replay = replay ? &*replay : nullptr,
                 .record = o.record.empty() ? nullptr : &recording,
                 .day = o.day == sim::kToday ? Today() : o.day,
                 .frames = o.frames,
                 .repeat = o.repeat,
                 .longestRound = o.longestRound > 0 ? o.longestRound : app::kLongestRound,
                 .memoryInUse = o.checkFlat ? sim::MemoryInUse : nullptr},
                resources, prefs);
  // Saved ahead of the recording, so a failed write there, which ends Run with 1, comes after the
  // save.
  prefs.Save();
  Print(result.summary, o.json);
  // This early return cannot skip the growth check: ParseSimOptions refuses --record with
  // --repeat, and --check-flat without it.
  if (!o.record.empty() && !Record(o, files, recording)) return 1;
  if (!o.checkFlat) return 0;
  const std::size_t rounds = result.roundStarts.size();
  // Too few rounds counts as played, not as growth: the note goes to stderr and the status stays
  // 0.
  if (rounds < app::kRoundsToJudgeGrowth) {
    std::fprintf(stderr, "tombthumper-sim: %zu rounds, too few to judge growth (it takes %zu)\n",
                 rounds, app::kRoundsToJudgeGrowth);
    return 0;
  }
  const std::string growth = app::GrowthOf(result.roundStarts);
  if (!growth.empty()) {
    std::fprintf(stderr, "tombthumper-sim: %s\n", growth.c_str());
    return 3;
  }
  std::fprintf(stderr,
               "tombthumper-sim: live objects, routines and memory stayed flat over %zu rounds\n",
               rounds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const sim::ParsedSim parsed =
      sim::ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
  // A bad command line puts the error and the usage on stderr with status 2; help that was asked
  // for goes to stdout with 0.
  if (!parsed.options) {
    std::fprintf(stderr, "tombthumper-sim: %s\n%s", parsed.error.c_str(), sim::SimUsageText());
    return 2;
  }
  if (parsed.options->help) {
    std::fputs(sim::SimUsageText(), stdout);
    return 0;
  }
  // Added before Run, so warnings logged while the save, the replay or the resources load reach
  // the terminal too.
  LogToStderr();
  return Run(*parsed.options);
}
