/*
 * Turns the JSON list into a set of level numbers, so duplicates merge and the order in the file
 * does not matter. A bad entry costs only itself; a bad document gives an empty set.
 */
#include "scenes/hard_levels.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/log.h"
#include "platform/resources.h"
#include "scenes/level_table.h"

namespace {

constexpr const char* kFile = "hard_levels.json";

}  // namespace

std::set<int> ParseHardLevels(std::string_view json) {
  using Json = nlohmann::json;
  const Json doc = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
  // The key is checked first because `[]` on a const object must not be used with a missing key.
  const Json* list = doc.is_object() && doc.contains("hardLevels") ? &doc["hardLevels"] : nullptr;
  if (!list || !list->is_array()) {
    eng::Log::Error(std::string(kFile) + ": no list \"hardLevels\"; no level is marked hard");
    return {};
  }
  std::set<int> out;
  for (const Json& item : *list) {
    // The type is tested before `get`, which throws on text. The range is tested as long long,
    // because 4294967297 narrowed to int could pass as level 1.
    if (item.is_number_integer() && item.get<long long>() >= 1 &&
        item.get<long long>() <= level_table::kLevels) {
      out.insert(item.get<int>());
    } else {
      eng::Log::Error(std::string(kFile) + ": " + item.dump() + " is not a level from 1 to " +
                      std::to_string(level_table::kLevels) + "; left out");
    }
  }
  return out;
}

std::set<int> LoadHardLevels(eng::Resources& resources) {
  const std::optional<std::string> text = resources.LoadText(kFile);
  if (!text) {
    eng::Log::Error(std::string(kFile) + ": not found; no level is marked hard");
    return {};
  }
  return ParseHardLevels(*text);
}
