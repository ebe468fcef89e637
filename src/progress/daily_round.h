// The daily challenge: today's time rush (UTC), on a seed taken from the date, the same round for
// every player. `day` is the day of the round being played (0 while none is). Its list keeps the
// best score of each of the last ten days played, newest first: "daily" + i holds the score and
// "dailyDay" + i the day (days since 1970, UTC).
#pragma once

#include <cstdint>
#include <vector>

#include "core/shared_values.h"
#include "platform/device.h"
#include "platform/prefs.h"

class DailyRound {
 public:
  static constexpr int kRows = 10;
  static inline int day = 0;

  static int DayOf(eng::DateTime moment);
  static std::uint64_t SeedOf(int day);

  // Enters `score` as a round of `day`: the day's entry keeps its best; a new day goes in front
  // and the oldest drops out. Returns the day's best.
  static int Record(eng::Prefs& prefs, int day, int score);
  // The day's best so far; 0 when it has not been played.
  static int BestOf(const eng::Prefs& prefs, int day);
  // The scores of the list and their days, newest day first (0 for an entry not yet made).
  static std::vector<int> Scores(const eng::Prefs& prefs);
  static std::vector<int> Days(const eng::Prefs& prefs);
};

// The day is read from the device's clock: it is left out of the state hash.
inline const SharedValues kDailyRoundValues{{"DailyRound::day", DailyRound::day, kUnhashed}};
