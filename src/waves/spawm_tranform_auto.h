// The level-mode spawner (object tag "ReSpawm"). Whenever the field is empty and waves remain,
// it releases the next wave: a leader in the first row of the spawn grid and a chain of
// followers, with dog, boss, huge-boss and final waves.
#pragma once

#include <vector>

#include "core/shared_values.h"
#include "platform/ref.h"
#include "platform/template.h"
#include "waves/grid_spawner.h"

class LevelManager;

class SpawmTranformAuto : public GridSpawner {
 public:
  static constexpr int kHugeBoss = 5;  // entry of allBoss, and the draw that makes its wave

  // Raised right after a monster of a diagonal wave is created.
  static inline bool isdirection = false;

  eng::ObjectRef levelM;
  eng::Ref<LevelManager> levelManager;
  eng::ObjectRef finalWave;  // the final-wave banner
  bool finalWaved = false;   // the last wave has been released
  eng::Template child;
  int chiSoLevel = 0;  // size of the boss range
  int minDog = 0;
  eng::ObjectRef waveSlider;
  eng::ObjectRef temObject;  // the monster created last

  void OnCreate() override { finalWaved = false; }
  void OnFirstFrame() override;
  void OnFrame() override;

  void InstantiateHuge();

 private:
  void ExtendForLevel(int level);
  WaveRule Rule() const override;
  void WaveCounted() override;
  bool BossMayFollow(bool huge_wave) override;
  void BeginFinalWave();
};

inline const SharedValues kSpawmTranformAutoValues{
    {"SpawmTranformAuto::isdirection", SpawmTranformAuto::isdirection, kHashed}};
