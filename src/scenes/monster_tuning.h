// The tuning of every monster template, read from the data file "monsters.json".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace templates {

// What every monster template carries: its art folder, speed and bounds.
struct MonsterValues {
  std::string name;
  std::string art;
  float speed = 0;
  float pos = 0;   // lowest y
  float posX = 0;  // farthest x from the middle
  float posY = 0;  // highest y
};

struct BurrowValues : MonsterValues {
  int minValue = 0;  // burrow height range [minValue, maxValue)
  int maxValue = 0;
  float timerDelay = 0;  // seconds underground
};

struct HugeValues : MonsterValues {
  int hugeScore = 0;
  float holdSeconds = 0;           // how long a finger must rest on it
  std::vector<std::string> drops;  // pickup kinds, "Brain" or "Time"
};

// The base points of a kill, by each kind's key under "touchPoints" (play/monster_kinds.h).
using TouchPoints = std::map<std::string, int, std::less<>>;

struct MonsterTuning {
  float corpseSeconds = 0;
  float pickupSeconds = 0;
  TouchPoints touchPoints;
  std::vector<MonsterValues> zombies;
  // Each kind whose entry holds only what every monster carries, by its kind tag: the entries
  // its row in play/monster_kinds names (the dog, the mother, the child, the child zombie).
  std::map<std::string, MonsterValues, std::less<>> kinds;
  eng::Vec3 dirCheo;               // the dog's diagonal run
  std::vector<BurrowValues> caps;  // the cap boss and its variants, each by its name
  BurrowValues ghosts;
  HugeValues huge;
  // The boss range in order: a cap by its name in `caps`, the other bosses by their kind tag.
  std::vector<std::string> bosses;

  // The values in `kinds` of a kind tag; empty values for a tag without an entry there.
  const MonsterValues& Of(std::string_view tag) const;
};

// The tuning in `json`, or nothing (with an error line in the log naming what is wrong).
std::optional<MonsterTuning> ParseMonsterTuning(std::string_view json);

}  // namespace templates
