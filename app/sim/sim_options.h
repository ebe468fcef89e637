// The headless runner's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

inline constexpr int kToday = -1;

struct SimOptions {
  std::string scene = "Level";  // from --mode level|survival|timerush
  int level = 1;
  std::uint64_t seed = 1;
  bool autoplay = false;
  std::string player;       // --player casual|average|expert: a human-like player
  std::string replay;       // timed touches to play back
  std::int64_t frames = 0;  // 0: until the round ends
  bool repeat = false;
  std::int64_t longestRound = 0;  // with --repeat: a round on for this many frames starts again
  bool checkFlat = false;         // fail when objects, routines or memory grow from round to round
  std::string prefsPath;          // empty: the save is kept in memory only
  std::string record;             // write the first round's recording to this file
  std::string watch;              // a recording (a file, or its text) to check
  // --daily: the daily round of this day (UTC days since 1970), or of today (kToday); 0: none.
  int day = 0;
  bool json = false;
  bool help = false;
};

// The options, or an error message for a bad command line.
struct ParsedSim {
  std::optional<SimOptions> options;
  std::string error;
};
ParsedSim ParseSimOptions(const std::vector<std::string>& args);

const char* SimUsageText();

}  // namespace sim
