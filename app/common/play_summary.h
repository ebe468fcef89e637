// What a stretch of play came to, as one line: the summary of the headless runner, which the
// desktop game can print too. A `PlayRecord` started with the first round collects it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace eng {
class Engine;
class MemoryPrefs;
}  // namespace eng

namespace app {

struct PlaySummary {
  std::string mode;  // "level", "survival" or "timerush"
  int level = 0;     // of the last round
  std::uint64_t seed = 0;
  std::int64_t frames = 0;
  double seconds = 0;  // simulated
  std::string end;     // of the last round: "cleared", "lost", "timed out" or "running"
  int stars = 0;       // of the last round, when it cleared a level
  int score = 0;       // of the last round
  int rounds = 0;      // played, the last one included even while it runs
  std::map<std::string, int> kills;           // by kind tag, over every round
  std::map<std::string, std::int64_t> items;  // "meat", "lightning", "bomb": used, every round
  std::int64_t brains = 0;                    // the change of the saved balance over every round
  std::uint64_t hash = 0;                     // of the game state at the end
};

// How the current round stands: "running", or how it ended.
std::string_view RoundEnd(const eng::Engine& engine);

class PlayRecord {
 public:
  // Call once the first round's scene is loaded: counts start from here.
  PlayRecord(const eng::MemoryPrefs& prefs, std::uint64_t seed);

  // Call when a further round begins.
  void NextRound() { ++rounds_; }
  PlaySummary Summary(eng::Engine& engine, const eng::MemoryPrefs& prefs) const;

 private:
  std::uint64_t seed_;
  std::int64_t brains_at_start_;
  std::map<std::string, std::int64_t> items_at_start_;
  int rounds_ = 1;
};

// {"mode":"level","level":1,...,"hash":"00ff..."} on one line, keys in the order of the struct.
std::string ToJson(const PlaySummary& summary);
// The same for a person: "level 3, seed 7: cleared after 1800 frames (30.00 s), ...".
std::string ToText(const PlaySummary& summary);

}  // namespace app
