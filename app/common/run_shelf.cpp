/*
 * Keeps the list of runs and decides which of them stay. Add stores a run without its events, and
 * Keep also prunes, returning the names whose runs the caller is to drop. What counts as best is
 * worked out afresh from the list at each question, through Rank, so no mark of it can go stale.
 * The pointers handed out lead into runs_ and hold only until the next Add or Keep.
 */
#include "common/run_shelf.h"

#include <algorithm>
#include <tuple>

namespace app {
namespace {

bool Ended(const RunRecording& run) {
  return run.end != "running";
}

// Better runs compare greater; of two alike the older is the better, as it came first.
auto Rank(const KeptRun& k) {
  // Stars decide before score, so 3 stars with 100 points beat 2 stars with 900. The start is
  // negated to let the earlier one win: -1000 is greater than -2000.
  return std::tuple(k.run.stars, k.run.score, -k.run.startMillis);
}

bool Timed(RunRecording::Mode mode) {
  return mode == RunRecording::Mode::Survival || mode == RunRecording::Mode::TimeRush;
}

}  // namespace

std::string KeptName(const RunRecording& run) {
  const int what = run.mode == RunRecording::Mode::Daily ? run.day : run.level;
  return std::to_string(run.startMillis) + "-" + std::string(ModeName(run.mode)) + "-" +
         std::to_string(what) + ".run";
}

void RunShelf::Add(std::string name, const RunRecording& run, std::size_t bytes) {
  // Whether the run can be played is settled once, here, against the shelf's own version.
  KeptRun kept{std::move(name), run, bytes, WhyNotPlayable(run, here_).empty()};
  kept.run.events.clear();
  kept.run.events.shrink_to_fit();
  runs_.push_back(std::move(kept));
}

std::vector<std::string> RunShelf::Keep(std::string name, const RunRecording& run,
                                        std::size_t bytes) {
  // The new run joins before the pruning, so its own name may be among those returned.
  Add(std::move(name), run, bytes);
  return Prune();
}

template <class Fits>
const KeptRun* RunShelf::BestWhere(Fits fits, bool playable) const {
  const KeptRun* best = nullptr;
  for (const KeptRun& k : runs_)
    if (fits(k.run) && Ended(k.run) && (k.playable || !playable) &&
        (!best || Rank(k) > Rank(*best)))
      best = &k;
  return best;
}

const KeptRun* RunShelf::BestOfLevel(int level, bool playable) const {
  return BestWhere(
      [&](const RunRecording& r) {
        return r.mode == RunRecording::Mode::Level && r.level == level;
      },
      playable);
}

const KeptRun* RunShelf::BestOfDay(int day, bool playable) const {
  return BestWhere(
      [&](const RunRecording& r) { return r.mode == RunRecording::Mode::Daily && r.day == day; },
      playable);
}

std::vector<const KeptRun*> RunShelf::Best(RunRecording::Mode mode) const {
  std::vector<const KeptRun*> of_mode;
  for (const KeptRun& k : runs_)
    if (k.run.mode == mode && Ended(k.run)) of_mode.push_back(&k);
  std::sort(of_mode.begin(), of_mode.end(),
            [](const KeptRun* a, const KeptRun* b) { return Rank(*a) > Rank(*b); });
  if (Timed(mode)) {
    if (of_mode.size() > kTimedBest) of_mode.resize(kTimedBest);
    return of_mode;
  }
  // The daily round: the best of each day (the list is best first, so the first of a day is it).
  std::vector<const KeptRun*> days;
  for (const KeptRun* k : of_mode)
    if (std::none_of(days.begin(), days.end(),
                     [&](const KeptRun* d) { return d->run.day == k->run.day; }))
      days.push_back(k);
  return days;
}

bool RunShelf::IsBest(const KeptRun& kept) const {
  // Levels are asked for apart, because Best groups by day and not by level.
  if (kept.run.mode == RunRecording::Mode::Level) return BestOfLevel(kept.run.level) == &kept;
  const std::vector<const KeptRun*> best = Best(kept.run.mode);
  // Compares addresses, so `kept` must be an element of this shelf's list; a copy of one is never
  // a best.
  return std::find(best.begin(), best.end(), &kept) != best.end();
}

const KeptRun* RunShelf::WithScore(RunRecording::Mode mode, int score, bool playable) const {
  const KeptRun* found = nullptr;
  for (const KeptRun& k : runs_)
    if (k.run.mode == mode && Ended(k.run) && k.run.score == score && (k.playable || !playable) &&
        (!found || k.run.startMillis > found->run.startMillis))
      found = &k;
  return found;
}

const KeptRun* RunShelf::Named(const std::string& name) const {
  for (const KeptRun& k : runs_)
    if (k.name == name) return &k;
  return nullptr;
}

// Drops the oldest runs that are no best until the shelf is within its limits; when every run
// left is a best one, the oldest of those go.
std::vector<std::string> RunShelf::Prune() {
  std::vector<std::string> dropped;
  auto over = [&] {
    std::size_t bytes = 0;
    for (const KeptRun& k : runs_) bytes += k.bytes;
    return runs_.size() > kMostRuns || bytes > kMostBytes;
  };
  // Counted again after each drop, as one may not be enough. An empty list is within both limits,
  // so there is a run to drop whenever the body runs.
  while (over()) {
    auto oldest = runs_.end();
    bool oldest_best = true;
    for (auto k = runs_.begin(); k != runs_.end(); ++k) {
      // Asked anew on each pass, since dropping a best run can make another one the best.
      const bool best = IsBest(*k);
      // A run that is no best goes before any best one, and age decides among equals: with a best
      // run from 100 and others from 300 and 200, the one from 200 goes.
      if (oldest == runs_.end() || (oldest_best && !best) ||
          (best == oldest_best && k->run.startMillis < oldest->run.startMillis)) {
        oldest = k;
        oldest_best = best;
      }
    }
    // The name is copied first, as erasing destroys the element or moves another into its place.
    dropped.push_back(oldest->name);
    runs_.erase(oldest);
  }
  return dropped;
}

}  // namespace app
