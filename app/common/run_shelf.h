// The kept runs, and which of them must stay: the best run of each level (most stars, then the
// higher score), the three best of survival and of time rush, and the best of each daily round.
// Others stay while there is room: at most 200 runs or 20 MB, the oldest run that is no best
// going first. The shelf holds what a list shows of each run (its recording without the events);
// the front end keeps the runs themselves, each under a name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/data_version.h"
#include "common/run_recording.h"

namespace app {

struct KeptRun {
  std::string name;       // where the front end keeps it
  RunRecording run;       // without its events
  std::size_t bytes = 0;  // as kept
  bool playable = true;   // from this game's rules and data
};

class RunShelf {
 public:
  static constexpr std::size_t kMostRuns = 200;
  static constexpr std::size_t kMostBytes = 20 << 20;
  static constexpr std::size_t kTimedBest = 3;

  explicit RunShelf(DataVersion here) : here_(here) {}

  // A run read back from where it is kept.
  void Add(std::string name, const RunRecording& run, std::size_t bytes);
  // A new run, to keep too; returns the names of the runs to drop now.
  std::vector<std::string> Keep(std::string name, const RunRecording& run, std::size_t bytes);

  const std::vector<KeptRun>& runs() const { return runs_; }
  bool IsBest(const KeptRun& kept) const;
  // The best ended run of a level, or of a day of the daily round; with `playable`, the best of
  // those this game can play.
  const KeptRun* BestOfLevel(int level, bool playable = false) const;
  const KeptRun* BestOfDay(int day, bool playable = false) const;
  // The best of a timed mode, best first (three), or of each day of the daily round.
  std::vector<const KeptRun*> Best(RunRecording::Mode mode) const;
  // The kept run of a timed mode that scored `score` (a high-score row), the newest of them.
  const KeptRun* WithScore(RunRecording::Mode mode, int score, bool playable = false) const;
  const KeptRun* Named(const std::string& name) const;

 private:
  std::vector<std::string> Prune();
  template <class Fits>
  const KeptRun* BestWhere(Fits fits, bool playable) const;

  DataVersion here_;
  std::vector<KeptRun> runs_;
};

// Where a front end keeps runs: on disk, in the browser's database.
class RunKeeper {
 public:
  virtual ~RunKeeper() = default;
  virtual const RunShelf& shelf() const = 0;
  // Keeps a round that has ended.
  virtual void Keep(const RunRecording& run) = 0;
  virtual std::optional<RunRecording> Read(const KeptRun& kept) = 0;
};

// A name to keep a run under: its start and what it was, "1767052800000-level-12.run".
std::string KeptName(const RunRecording& run);

}  // namespace app
