// The level-file reader of the "Level" scene. Before the first frame it loads the chosen level's
// definition ("levels/<n>", lines "Key/ value") into nine integers that the level spawner reads,
// each kept within the range that makes a playable round (docs/game_data.md), and shows the level
// label. It also gives the scene's buttons "BackScence" and "ReScence".
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class LevelManager : public eng::Component {
 public:
  int minZombieInt = 0;        // "MinZombie/": followers of a wave, lower bound (included)
  int maxZombieInt = 0;        // "MaxZombie/": followers of a wave, upper bound (excluded)
  int timesWaveInt = 0;        // "TimesWave/": waves in the level
  int minSpeedInt = 0;         // "MinSpeed/": wave speed, lower bound (included)
  int maxSpeedInt = 0;         // "MaxSpeed/": wave speed, upper bound (excluded)
  int maxDirectionInt = 0;     // "MaxDirection/": direction draw, upper bound (excluded)
  int minDirectionInt = 0;     // "MinDirection/": direction draw, lower bound; 0 = diagonal
  int delaySpawmInt = 0;       // "DelaySpawm/": kept, unused
  int limitRandomBossInt = 0;  // "LimitRandomBoss/": a follower is a boss one time in value - 1
  eng::Ref<eng::Text> txt;     // the level label, "level N"

  LevelManager();

  // Loads the level named by `UIManager::level` and labels it, unless its data is faulty.
  void OnFirstFrame() override;

  // Reads the text resource of level `currentLevel` into the fields, then keeps every field in
  // its range (`KeepPlayable`), so even a missing or faulty file gives a round that ends. False
  // on a fault, which is logged once; the fields keep what the lines before it set.
  bool LoadDataFromResources(int currentLevel);
  // Applies the lines of a level definition in order, as they stand; stops at the first line
  // whose value is not an integer, and warns about a text in which no line sets a value.
  bool ProcessLoadDataToEachLevel(std::string_view maptext);
  // Moves each field that lies outside its range (a key that no line gave reads 0) to the
  // nearer end, with a warning naming the key, the value, the range and the line; warns once
  // about each bound pair whose lower bound is above its upper (the lower bound is drawn).
  void KeepPlayable();

  // Button actions: back to the menu, or the same level again.
  void BackScence();
  void ReScence();

 private:
  bool ApplyLine(std::string_view line, int number);
  void WarnReversedPairs() const;

  int loadingLevel_ = 0;  // the level being read, for the log
  int valuesRead_ = 0;
  std::array<int, 9> lineOf_{};  // per key, the line that set it last; 0: none
};

// A value of the level file: its key, its field and the whole numbers it may take.
struct LevelValue {
  std::string_view key;
  int LevelManager::*field;
  int lowest;
  int highest;
  std::string_view meaning;  // for the log
};

// Every value of the level file, in the order the keys are tried.
std::span<const LevelValue> LevelValues();
