/*
 * Turns a moment into a day number and a day into a seed, and keeps the list of daily bests in the
 * preferences. Reads go through Load, which rebuilds the whole list from its keys; Record alone
 * writes it back. Day 0 marks an unused row, and DayOf's floor of 1 keeps real days apart from it.
 */
#include "progress/daily_round.h"

#include "core/saved_keys.h"

namespace {

constexpr std::int64_t kMillisPerDay = std::int64_t{24} * 60 * 60 * 1000;

struct Entry {
  int day = 0;
  int score = 0;
};

std::vector<Entry> Load(const eng::Prefs& prefs) {
  std::vector<Entry> list(DailyRound::kRows);
  for (int i = 0; i < DailyRound::kRows; ++i)
    list[static_cast<std::size_t>(i)] = {prefs.GetInt(keys::DailyDay(i), 0),
                                         prefs.GetInt(keys::Daily(i), 0)};
  return list;
}

}  // namespace

int DailyRound::DayOf(eng::DateTime moment) {
  const std::int64_t ms = moment.unixMillis;
  // Rounds down before 1970 too: -1 ms gives -86400000 / 86400000 = -1, where plain division would
  // give 0.
  const std::int64_t days = ms >= 0 ? ms / kMillisPerDay : (ms - kMillisPerDay + 1) / kMillisPerDay;
  return days < 1 ? 1 : static_cast<int>(days);
}

// splitmix64 of the day: every date its own seed, within the seeds a run accepts.
std::uint64_t DailyRound::SeedOf(int d) {
  std::uint64_t z = static_cast<std::uint64_t>(d) * 0x9e3779b97f4a7c15ull + 0x7f4a7c159e3779b9ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  // Keeps the low 62 bits and sets the lowest, so a seed is odd and never 0.
  return ((z ^ (z >> 31)) & ((std::uint64_t{1} << 62) - 1)) | 1;
}

int DailyRound::Record(eng::Prefs& prefs, int d, int score) {
  std::vector<Entry> list = Load(prefs);
  std::size_t at = 0;
  while (at < list.size() && list[at].day != d) ++at;
  if (at == list.size()) {
    // Dropping the last row before the insert keeps the length at kRows, which the loop below
    // indexes.
    list.pop_back();
    list.insert(list.begin(), Entry{d, score});
    at = 0;
  } else if (score > list[at].score) {
    list[at].score = score;
  }
  for (int i = 0; i < kRows; ++i) {
    const Entry& e = list[static_cast<std::size_t>(i)];
    if (e.day == 0) continue;
    prefs.SetInt(keys::DailyDay(i), e.day);
    prefs.SetInt(keys::Daily(i), e.score);
  }
  return list[at].score;
}

int DailyRound::BestOf(const eng::Prefs& prefs, int d) {
  for (const Entry& e : Load(prefs))
    if (e.day == d) return e.score;
  return 0;
}

std::vector<int> DailyRound::Scores(const eng::Prefs& prefs) {
  std::vector<int> scores;
  for (const Entry& e : Load(prefs)) scores.push_back(e.score);
  return scores;
}

std::vector<int> DailyRound::Days(const eng::Prefs& prefs) {
  std::vector<int> days;
  for (const Entry& e : Load(prefs)) days.push_back(e.day);
  return days;
}
