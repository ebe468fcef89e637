/*
 * Hashes the level and monster files, pairs the result with the code's rules version, and compares
 * that pair with the one a recording carries, rules first.
 */
#include "common/data_version.h"

#include <optional>
#include <string_view>

#include "core/rules_version.h"
#include "platform/resources.h"
#include "scenes/round_ui.h"

namespace app {
namespace {

// FNV-1a over each file's name and text; a missing file counts as its name alone.
std::uint64_t HashData(eng::Resources& resources) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  auto add = [&hash](std::string_view bytes) {
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    // Without this mark, the name "levels/1" with text "2" would hash like the name "levels/12"
    // with no text; UTF-8 text never holds the byte 0xff.
    hash = (hash ^ 0xff) * 0x100000001b3ull;  // where one ends
  };
  auto file = [&](const std::string& path) {
    add(path);
    // An empty file still adds its end mark, so it hashes differently from a missing one.
    if (const std::optional<std::string> text = resources.LoadText(path)) add(*text);
  };
  // The hash depends on this order and on the last level's number.
  for (int level = 1; level <= round_ui::kLastLevel; ++level)
    file("levels/" + std::to_string(level));
  file("monsters.json");
  return hash;
}

}  // namespace

DataVersion CurrentDataVersion(eng::Resources& resources) {
  return {kRulesVersion, HashData(resources)};
}

DataVersion VersionOf(const RunRecording& run) {
  return {run.rulesVersion, run.dataHash};
}

std::string WhyNotPlayable(const RunRecording& run, const DataVersion& here) {
  if (run.rulesVersion != here.rules)
    return "it was played under rules version " + std::to_string(run.rulesVersion) +
           ", this game plays version " + std::to_string(here.rules);
  if (run.dataHash != here.dataHash) return "it was played with other level data than this game's";
  return {};
}

}  // namespace app
