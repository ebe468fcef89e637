/*
 * Turns the text of a level file into the fields of LevelManager and forces them into playable
 * ranges. LoadDataFromResources fetches the text, ProcessLoadDataToEachLevel cuts it into lines,
 * and ApplyLine matches each against `kValues`, the table that ties a key to its field and limits.
 * KeepPlayable then runs over the same table, whether or not the reading succeeded. `lineOf_` runs
 * parallel to `kValues` and lets the warnings name the line a value came from.
 */
#include "waves/level_manager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "core/scene_names.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/quoted.h"
#include "ui/ui_manager.h"

namespace {

// Tried in this order; no key is the start of another, so at most one matches a line. Each range
// is what makes a playable round: at least one wave and not too many, monsters that walk down
// fast enough to arrive and slowly enough to be seen and touched, no more followers than the
// grid holds (the leader takes one of its 30 points). docs/game_data.md lists them.
constexpr LevelValue kValues[] = {
    {"MinZombie/", &LevelManager::minZombieInt, 0, 29, "followers of a wave, lower bound"},
    {"MaxZombie/", &LevelManager::maxZombieInt, 0, 29, "followers of a wave, upper bound"},
    {"TimesWave/", &LevelManager::timesWaveInt, 1, 60, "waves in the level"},
    {"MinSpeed/", &LevelManager::minSpeedInt, 1, 6, "wave speed, lower bound"},
    {"MaxSpeed/", &LevelManager::maxSpeedInt, 1, 6, "wave speed, upper bound"},
    {"MaxDirection/", &LevelManager::maxDirectionInt, 0, 10, "direction draw, upper bound"},
    {"MinDirection/", &LevelManager::minDirectionInt, 0, 10, "direction draw, lower bound"},
    {"DelaySpawm/", &LevelManager::delaySpawmInt, 0, 10, "kept, unused"},
    {"LimitRandomBoss/", &LevelManager::limitRandomBossInt, 0, 20, "boss frequency"},
};

// Two fields that form the ends of one random draw, held as member pointers so that one loop can
// check all the pairs.
struct BoundPair {
  std::string_view name;
  int LevelManager::*lower;
  int LevelManager::*upper;
};

constexpr BoundPair kPairs[] = {
    {"MinZombie/MaxZombie", &LevelManager::minZombieInt, &LevelManager::maxZombieInt},
    {"MinSpeed/MaxSpeed", &LevelManager::minSpeedInt, &LevelManager::maxSpeedInt},
    {"MinDirection/MaxDirection", &LevelManager::minDirectionInt, &LevelManager::maxDirectionInt},
};

constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  // A text of blanks alone has no first character to cut from; the empty result then fails in
  // ParseInt as a bad value.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Takes out each occurrence of `key` and joins what is left: "MinZombie/ 3" gives " 3", and a key
// repeated within a line makes its digits run together.
std::string RemoveAll(std::string_view line, std::string_view key) {
  std::string rest;
  std::size_t at = 0;
  for (auto found = line.find(key); found != std::string_view::npos; found = line.find(key, at)) {
    rest.append(line.substr(at, found - at));
    at = found + key.size();
  }
  rest.append(line.substr(at));
  return rest;
}

// A whole decimal integer with an optional sign; nothing when out of range or not a number.
std::optional<int> ParseInt(std::string_view s) {
  // `from_chars` takes a minus but no plus, so a leading plus is dropped here. In "+-5" it stays,
  // and the text is refused instead of being read as -5.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be used up: "3x" stops at the x and gives nothing, as does an empty text.
  if (error != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

std::span<const LevelValue> LevelValues() {
  // The table has static storage, so the span stays valid for the whole run.
  return kValues;
}

LevelManager::LevelManager() {
  RegisterAction("BackScence", [this] { BackScence(); });
  RegisterAction("ReScence", [this] { ReScence(); });
}

void LevelManager::OnFirstFrame() {
  // The load runs even when there is no label; the label is written after a successful load only.
  if (LoadDataFromResources(UIManager::level) && txt)
    txt->SetText("level " + std::to_string(UIManager::level));
}

bool LevelManager::LoadDataFromResources(int currentLevel) {
  loadingLevel_ = currentLevel;
  // Cleared here as well as in ProcessLoadDataToEachLevel, which is not called when there is no
  // file; the warnings would otherwise name lines of an earlier load.
  lineOf_ = {};
  const std::string path = "levels/" + std::to_string(currentLevel);
  eng::Resources* resources = engine().resources();
  const std::optional<std::string> text = resources ? resources->LoadText(path) : std::nullopt;
  const bool read = text ? ProcessLoadDataToEachLevel(*text) : false;
  if (!text)
    eng::Log::Error("level " + std::to_string(currentLevel) + ": no level file \"" + path + "\"");
  // Must follow the reading on every path: after a fault the remaining keys were not applied, and
  // a wave count of 0, for one, is raised to 1 here.
  KeepPlayable();
  return read;
}

bool LevelManager::ProcessLoadDataToEachLevel(std::string_view maptext) {
  valuesRead_ = 0;
  lineOf_ = {};
  int number = 0;
  for (std::size_t at = 0; at < maptext.size();) {
    // The last line may lack a newline: `end` is then the text's size, and `at` moves past it and
    // ends the loop. A carriage return stays on the line and is trimmed with the value.
    const auto end = std::min(maptext.find('\n', at), maptext.size());
    const std::string_view line = maptext.substr(at, end - at);
    at = end + 1;
    // Blank lines are counted too, so the number matches what an editor shows.
    ++number;
    if (!line.empty() && !ApplyLine(line, number)) return false;
  }
  // A warning and no failure: the caller still gets true, and the level runs on the values
  // KeepPlayable leaves.
  if (valuesRead_ == 0)
    eng::Log::Warning("level " + std::to_string(loadingLevel_) + ": no line sets a level value");
  return true;
}

bool LevelManager::ApplyLine(std::string_view line, int number) {
  for (std::size_t i = 0; i < std::size(kValues); ++i) {
    const LevelValue& k = kValues[i];
    // The key must open the line; with a blank before it the line is skipped like any other text.
    if (!line.starts_with(k.key)) continue;
    const std::optional<int> value = ParseInt(Trim(RemoveAll(line, k.key)));
    if (!value) {
      eng::Log::Error("level " + std::to_string(loadingLevel_) + ", line " +
                      std::to_string(number) + ": bad value in line " + eng::Quoted(Trim(line)));
      return false;
    }
    // A key given twice keeps its later value, and `lineOf_` moves to that line with it.
    this->*k.field = *value;
    lineOf_[i] = number;
    ++valuesRead_;
    return true;
  }
  return true;  // not a key line: skipped
}

void LevelManager::KeepPlayable() {
  for (std::size_t i = 0; i < std::size(kValues); ++i) {
    const LevelValue& k = kValues[i];
    int& value = this->*k.field;
    // Each field is clamped by itself: a MaxSpeed of 9 becomes 6, and a missing TimesWave goes
    // from 0 to 1.
    const int kept = std::clamp(value, k.lowest, k.highest);
    if (kept == value) continue;
    const std::string range = std::string(k.meaning) + ", " + std::to_string(k.lowest) + " to " +
                              std::to_string(k.highest);
    const std::string where = "level " + std::to_string(loadingLevel_);
    eng::Log::Warning(lineOf_[i] == 0
                          ? where + ": no \"" + std::string(k.key) + "\" line (" + range + "); " +
                                std::to_string(kept) + " is used"
                          : where + ", line " + std::to_string(lineOf_[i]) + ": \"" +
                                std::string(k.key) + "\" " + std::to_string(value) +
                                " is outside " + range + "; " + std::to_string(kept) + " is used");
    value = kept;
  }
  // Comes after the clamping, so the pairs are compared as the spawner will read them.
  WarnReversedPairs();
}

void LevelManager::WarnReversedPairs() const {
  // Reports without changing the fields. Equal bounds pass without a warning.
  for (const BoundPair& p : kPairs)
    if (this->*p.lower > this->*p.upper)
      eng::Log::Warning("level " + std::to_string(loadingLevel_) + ": " + std::string(p.name) +
                        " lower bound " + std::to_string(this->*p.lower) + " is above " +
                        std::to_string(this->*p.upper) + "; the lower bound is used");
}

void LevelManager::BackScence() {
  engine().LoadScene(std::string(scenes::kStart));
}

void LevelManager::ReScence() {
  // `UIManager::level` is left as it is, so the reloaded scene reads the same level file.
  engine().LoadScene(std::string(scenes::kLevel));
}
