#include "waves/level_manager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "core/scene_names.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "play/check_heart.h"
#include "ui/ui_manager.h"

namespace {

struct LevelKey {
  std::string_view key;
  int LevelManager::*field;
};

// Tried in this order; no key is the start of another, so at most one matches a line.
constexpr LevelKey kKeys[] = {
    {"MinZombie/", &LevelManager::minZombieInt},
    {"MaxZombie/", &LevelManager::maxZombieInt},
    {"TimesWave/", &LevelManager::timesWaveInt},
    {"MinSpeed/", &LevelManager::minSpeedInt},
    {"MaxSpeed/", &LevelManager::maxSpeedInt},
    {"MaxDirection/", &LevelManager::maxDirectionInt},
    {"MinDirection/", &LevelManager::minDirectionInt},
    {"DelaySpawm/", &LevelManager::delaySpawmInt},
    {"LimitRandomBoss/", &LevelManager::limitRandomBossInt},
};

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

// Every level value lies within this far of 0, so the spawner's sums and bounds never overflow.
constexpr int kLimit = 1000;

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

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
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

LevelManager::LevelManager() {
  RegisterAction("BackScence", [this] { BackScence(); });
  RegisterAction("ReScence", [this] { ReScence(); });
}

void LevelManager::OnFirstFrame() {
  if (LoadDataFromResources(UIManager::level) && txt)
    txt->text = "level " + std::to_string(UIManager::level);
  if (fileFound_ && timesWaveInt <= 0) RefuseLevel();
}

// A level file without waves would give a round that never ends, and clearing it at once would
// hand out stars and the next level for nothing: its round ends at once, lost.
void LevelManager::RefuseLevel() {
  eng::Log::Warning("level " + std::to_string(loadingLevel_) +
                    ": no waves to play (\"TimesWave/\" missing or not above 0); the round ends "
                    "at once");
  CheckHeart::myheart = CheckHeart::kHearts;
}

bool LevelManager::LoadDataFromResources(int currentLevel) {
  loadingLevel_ = currentLevel;
  const std::string path = "levels/" + std::to_string(currentLevel);
  eng::Resources* resources = engine().resources();
  const std::optional<std::string> text = resources ? resources->LoadText(path) : std::nullopt;
  fileFound_ = text.has_value();
  if (!text) {
    eng::Log::Error("level " + std::to_string(currentLevel) + ": no level file \"" + path + "\"");
    return false;
  }
  return ProcessLoadDataToEachLevel(*text);
}

bool LevelManager::ProcessLoadDataToEachLevel(std::string_view maptext) {
  valuesRead_ = 0;
  for (std::size_t at = 0; at < maptext.size();) {
    const auto end = std::min(maptext.find('\n', at), maptext.size());
    const std::string_view line = maptext.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && !ApplyLine(line)) return false;
  }
  if (valuesRead_ == 0)
    eng::Log::Warning("level " + std::to_string(loadingLevel_) + ": no line sets a level value");
  WarnReversedPairs();
  return true;
}

bool LevelManager::ApplyLine(std::string_view line) {
  for (const LevelKey& k : kKeys) {
    if (!line.starts_with(k.key)) continue;
    const std::optional<int> value = ParseInt(Trim(RemoveAll(line, k.key)));
    if (!value) {
      eng::Log::Error("level " + std::to_string(loadingLevel_) + ": bad value in line \"" +
                      std::string(Trim(line)) + "\"");
      return false;
    }
    this->*k.field = Bounded(k.key, *value);
    ++valuesRead_;
    return true;
  }
  return true;  // not a key line: skipped
}

int LevelManager::Bounded(std::string_view key, int value) const {
  const int bounded = std::clamp(value, -kLimit, kLimit);
  if (bounded != value)
    eng::Log::Warning("level " + std::to_string(loadingLevel_) + ": " + std::string(key) + " " +
                      std::to_string(value) + " is out of range; " + std::to_string(bounded) +
                      " is used (level values lie from -" + std::to_string(kLimit) + " to " +
                      std::to_string(kLimit) + ")");
  return bounded;
}

void LevelManager::WarnReversedPairs() const {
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
  engine().LoadScene(std::string(scenes::kLevel));
}
