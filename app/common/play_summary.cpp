/*
 * Measures play as the difference between two readings. A `PlayRecord` notes the saved counters
 * when it is made, and `Summary` reads them again, adds the state of the last round and hashes the
 * game; the two writers turn the result into one line. Kills are the exception: they come from a
 * shared tally that the constructor empties, so starting a second record cuts short the first
 * one's kills.
 */
#include "common/play_summary.h"

#include <cstdio>

#include "common/play_modes.h"
#include "common/state_hash.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "play/kill_count.h"
#include "play/score.h"
#include "ui/ui_manager.h"

namespace app {
namespace {

// Both the starting counts and the summary walk this table, so an item added here is counted in
// both.
constexpr std::pair<const char*, int> kItems[] = {
    {"meat", keys::kMeatUsed}, {"lightning", keys::kLightingUsed}, {"bomb", keys::kBombUsed}};

std::int64_t Brains(const eng::MemoryPrefs& prefs) {
  return prefs.GetInt(keys::kCountBrainHit, 0);
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

// Kind tags and item names are the game's own words: no quote or backslash to escape.
template <class Count>
std::string JsonCounts(const std::map<std::string, Count>& counts) {
  std::string out = "{";
  for (const auto& [name, count] : counts) {
    // A size above 1 means that something already follows the opening brace, so a comma is due.
    if (out.size() > 1) out += ",";
    out += "\"" + name + "\":" + std::to_string(count);
  }
  return out + "}";
}

template <class Count>
std::string TextCounts(const std::map<std::string, Count>& counts) {
  std::string out;
  for (const auto& [name, count] : counts) {
    // Items are listed even when unused, so zeros are skipped here; if nothing is left the text is
    // "none".
    if (count == 0) continue;
    out += (out.empty() ? "" : " ") + name + " " + std::to_string(count);
  }
  return out.empty() ? "none" : out;
}

}  // namespace

// The order of the tests decides: a time rush round that has ended with all hearts gone is "lost",
// not "timed out".
std::string_view RoundEnd(const eng::Engine& engine) {
  if (!CheckHeart::overgameIs) return "running";
  if (CheckHeart::myheart >= CheckHeart::kHearts) return "lost";
  if (engine.activeSceneName() == scenes::kTimeMode) return "timed out";
  return "cleared";
}

PlayRecord::PlayRecord(const eng::MemoryPrefs& prefs, std::uint64_t seed)
    : seed_(seed), brains_at_start_(Brains(prefs)) {
  KillCount::byKind.clear();
  for (const auto& [name, counter] : kItems)
    items_at_start_[name] = prefs.GetInt(keys::Object(counter), 0);
}

// Changes nothing in the record, so it may be called in the middle of a round, whose end then
// reads "running".
PlaySummary PlayRecord::Summary(eng::Engine& engine, const eng::MemoryPrefs& prefs) const {
  PlaySummary s;
  s.mode = std::string(ModeOfScene(engine.activeSceneName()));
  s.level = UIManager::level;
  s.seed = seed_;
  s.frames = engine.time().frameCount();
  s.seconds = engine.time().unscaledTime();
  s.end = std::string(RoundEnd(engine));
  const CheckHeart* round = engine.FindComponent<CheckHeart>();
  // `startEnd` counts only for a cleared round; without a `CheckHeart` in the scene the stars are
  // 0.
  s.stars = s.end == "cleared" && round ? round->startEnd : 0;
  s.score = Score::score;
  s.rounds = rounds_;
  s.kills.insert(KillCount::byKind.begin(), KillCount::byKind.end());
  // `at` finds each name because the constructor filled the map from the same table. A counter
  // saved as 12 at the start and 15 now gives 3.
  for (const auto& [name, counter] : kItems)
    s.items[name] = prefs.GetInt(keys::Object(counter), 0) - items_at_start_.at(name);
  s.brains = Brains(prefs) - brains_at_start_;
  s.hash = StateHash(engine, prefs);
  return s;
}

std::string ToJson(const PlaySummary& s) {
  return "{\"mode\":\"" + s.mode + "\",\"level\":" + std::to_string(s.level) +
         ",\"seed\":" + std::to_string(s.seed) + ",\"frames\":" + std::to_string(s.frames) +
         ",\"seconds\":" + Seconds(s.seconds) + ",\"end\":\"" + s.end +
         "\",\"stars\":" + std::to_string(s.stars) + ",\"score\":" + std::to_string(s.score) +
         ",\"rounds\":" + std::to_string(s.rounds) + ",\"kills\":" + JsonCounts(s.kills) +
         ",\"items\":" + JsonCounts(s.items) + ",\"brains\":" + std::to_string(s.brains) +
         ",\"hash\":\"" + HashText(s.hash) + "\"}";
}

// The level number is shown only in level mode. Brains carry a sign either way: `to_string` writes
// the minus, so the plus is added by hand from 0 up, giving "+5", "+0" or "-3".
std::string ToText(const PlaySummary& s) {
  const std::string what = s.mode == "level" ? "level " + std::to_string(s.level) : s.mode;
  return what + ", seed " + std::to_string(s.seed) + ": " + s.end + " after " +
         std::to_string(s.frames) + " frames (" + Seconds(s.seconds) + " s), " +
         std::to_string(s.stars) + " stars, score " + std::to_string(s.score) + ", " +
         std::to_string(s.rounds) + (s.rounds == 1 ? " round" : " rounds") + ", kills " +
         TextCounts(s.kills) + ", items used " + TextCounts(s.items) + ", brains " +
         (s.brains >= 0 ? "+" : "") + std::to_string(s.brains) + ", hash " + HashText(s.hash);
}

}  // namespace app
