// The kept runs the menu offers to watch, lent by the front end that keeps them: the best run of
// a level, the runs of the timed modes by their score (a high-score row), and the best run of a
// day of the daily round. A kept run from an older version of the rules or the data is still
// listed, marked as such, and cannot be watched. Watching one is the front end's: it starts once
// the frame is over. Without a front end that keeps runs (the tests, the headless runner) there is
// nothing to watch.
#pragma once

#include <string_view>

#include "core/shared_values.h"

class WatchableRuns {
 public:
  enum class Kept { None, Watchable, Older };

  virtual ~WatchableRuns() = default;
  virtual Kept OfLevel(int level) const = 0;
  // `scene` is "Survival" or "TimeMode".
  virtual Kept OfScore(std::string_view scene, int score) const = 0;
  // `day`: UTC days since 1970.
  virtual Kept OfDay(int day) const = 0;
  virtual void WatchLevel(int level) = 0;
  virtual void WatchScore(std::string_view scene, int score) = 0;
  virtual void WatchDay(int day) = 0;

  static inline WatchableRuns* lent = nullptr;
};

// The front end lends itself for the whole run.
inline const SharedValues kWatchableRunsValues{{"WatchableRuns::lent", WatchableRuns::lent, kKept}};
