// The survival spawner (object tag "Survival"): endless play in survival levels of `maxWave`
// waves. When a level's waves are cleared, a banner shows the next level for 3 s; every third
// level the speeds, the wave count, the wave size and the boss range grow.
#pragma once

#include "core/shared_values.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/widgets.h"
#include "waves/grid_spawner.h"

class SurvivalManager : public GridSpawner {
 public:
  static constexpr int kHugeBoss = 5;  // entry of allBoss, and the draw that makes its wave
  static constexpr float kLevelUpSeconds = 3;

  // Raised right after a monster of a diagonal wave is created.
  static inline bool isdirection = false;

  int chiSoLevel = 0;  // size of the boss range
  int minDog = 0;
  int currentLevelSurvival = 1;
  int minspeed = 2;
  int maxspeed = 4;
  int minZombie = 3;
  int maxZombie = 5;
  int maxWave = 2;
  int minDirection = 0;
  bool isCrease = false;                 // the rise of this multiple-of-3 level has been applied
  bool isLevelUp = false;                // the level-up banner shows; no wave starts meanwhile
  eng::ObjectRef levelNext;              // the level-up banner
  eng::Ref<eng::Text> currentLevelNext;  // the new level's number on the banner
  eng::Ref<eng::Text> currenLevelTxt;    // the level label, "level N"
  eng::ObjectRef tempObject;             // the monster created last

  void OnFirstFrame() override;
  void OnFrame() override;

  // The wave step: a wave when the field is empty and the level has waves left, else the
  // level-up; while the banner shows, no further step runs.
  void Spawm();
  void InstantiateHuge();

 private:
  void UpdateDifficulty();
  WaveRule Rule() const override;
  bool BossMayFollow(bool huge_wave) override;
  void LevelUp();
  eng::Routine ShowLevelUp();
  void ShowLevel();
};

inline const SharedValues kSurvivalManagerValues{
    {"SurvivalManager::isdirection", SurvivalManager::isdirection, kHashed}};
