/*
 * Reads the achievement table from JSON text and words its tiers for display. Parse returns one
 * Category per counter whatever the input, so callers can index the result by counter number.
 * Faults are logged and stay local: a rejected category is left empty while the others are still
 * read.
 */
#include "scenes/achievement_data.h"

#include <nlohmann/json.hpp>

#include "core/saved_keys.h"
#include "platform/log.h"

namespace achievements {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFile = "achievements.json";

void Complain(std::size_t k, const std::string& what) {
  eng::Log::Error(std::string(kFile) + ": category " + std::to_string(k) + " " + what +
                  "; it has no tiers");
}

Category Read(const Json& j, std::size_t k) {
  Category c;
  if (!j.is_object() || !j.contains("thresholds") || !j["thresholds"].is_array()) {
    Complain(k, "has no list of \"thresholds\"");
    return c;
  }
  for (const char* key : {"title", "goal", "icon"})
    if (!j.contains(key) || !j[key].is_string()) {
      Complain(k, std::string("has no \"") + key + "\"");
      return c;
    }
  // Collected apart from `c`, which stays empty until every required check has passed; a bad third
  // threshold therefore leaves no half-filled category.
  std::vector<int> thresholds;
  for (const Json& t : j["thresholds"]) {
    // Equal neighbours are refused as well: 10, 10 fails, 10, 11 passes. The type test comes
    // first, so get<int> is reached only for whole numbers.
    if (!t.is_number_integer() || (!thresholds.empty() && t.get<int>() <= thresholds.back())) {
      Complain(k, "needs whole thresholds that rise");
      return c;
    }
    thresholds.push_back(t.get<int>());
  }
  c.title = j["title"].get<std::string>();
  c.goal = j["goal"].get<std::string>();
  c.icon = j["icon"].get<std::string>();
  // "goalOne" is optional: when it is absent or not a string, goalOfOne stays empty without a log
  // entry, and Goal falls back to the general wording.
  if (j.contains("goalOne") && j["goalOne"].is_string())
    c.goalOfOne = j["goalOne"].get<std::string>();
  c.thresholds = std::move(thresholds);
  return c;
}

}  // namespace

std::vector<Category> Parse(std::string_view json) {
  std::vector<Category> table(keys::kAchievementCounters);
  // With exceptions off, malformed text yields a discarded value, which the next test catches.
  const Json doc = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("categories") ||
      !doc["categories"].is_array()) {
    eng::Log::Error(std::string(kFile) + ": not a JSON object with a list of \"categories\"");
    return table;
  }
  const Json& list = doc["categories"];
  // A wrong count is logged but does not stop the read: surplus categories are ignored and absent
  // ones stay empty.
  if (list.size() != table.size())
    eng::Log::Error(std::string(kFile) + ": lists " + std::to_string(list.size()) +
                    " categories, not one for each of the ten counters");
  for (std::size_t k = 0; k < table.size() && k < list.size(); ++k) table[k] = Read(list[k], k);
  return table;
}

std::string Goal(const Category& category, int threshold) {
  if (threshold == 1 && !category.goalOfOne.empty()) return category.goalOfOne;
  std::string goal = category.goal;
  if (const auto at = goal.find("{n}"); at != std::string::npos)
    goal.replace(at, 3, std::to_string(threshold));
  return goal;
}

std::string Short(int threshold) {
  if (threshold < 1000) return std::to_string(threshold);
  // Digits are cut, not rounded: 1999 gives 19 tenths and "1.9k", 2000 gives "2k". From 10000 on
  // the tenth is dropped, so 12500 shows as "12k".
  const int tenths = threshold / 100;
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0 && threshold < 10000) text += "." + std::to_string(tenths % 10);
  return text + "k";
}

}  // namespace achievements
