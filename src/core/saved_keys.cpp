/*
 * Joins a fixed text to a number or scene name, with no separator and no range check, so Level(7)
 * is "Level7". Values are stored under these exact texts: with one altered, what was saved under
 * the old key is no longer found.
 */
#include "core/saved_keys.h"

#include <vector>

namespace keys {
namespace {

std::string Composed(std::string_view text, int n) {
  return std::string(text) + std::to_string(n);
}

}  // namespace

std::string Level(int n) {
  return Composed("Level", n);
}
std::string LuckyDay(int n) {
  return Composed("LuckyDay", n);
}
std::string HighScore(std::string_view scene) {
  return "highScore" + std::string(scene);
}
std::string Survival(int i) {
  return Composed("survival", i);
}
std::string Timerush(int i) {
  return Composed("timerush", i);
}
std::string Daily(int i) {
  return Composed("daily", i);
}
std::string DailyDay(int i) {
  return Composed("dailyDay", i);
}
std::string Object(int k) {
  return Composed("Object", k);
}

// The table is built on the first call and lives to the end of the run, so the returned reference
// stays valid. A k outside 0 to 9 gives the empty string.
const std::string& ObjectKey(int k) {
  static const std::vector<std::string> made = [] {
    std::vector<std::string> all;
    all.reserve(kAchievementCounters);
    for (int i = 0; i < kAchievementCounters; ++i) all.push_back(Object(i));
    return all;
  }();
  static const std::string none;
  return k >= 0 && k < kAchievementCounters ? made[static_cast<std::size_t>(k)] : none;
}

}  // namespace keys
