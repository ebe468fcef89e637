// The time-rush spawner (object tag "TimeMode"): a wave whenever the field is empty, for as long
// as the clock runs. The waves grow faster and meet more bosses as the clock shows 60, 40, 30
// and 10 seconds left; from 30 s a wave can bring the huge boss, which never comes as a follower.
#pragma once

#include "core/shared_values.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "waves/grid_spawner.h"

class TimerModeManager : public GridSpawner {
 public:
  static constexpr int kHugeBoss = 4;  // entry of allBoss in this mode, and its wave's draw

  // Raised right after a monster of a diagonal wave is created.
  static inline bool isdirection = false;

  int minspeed = 2;
  int maxspeed = 5;
  int minZombie = 4;
  int maxZombie = 6;
  int chiSoBoss = 0;          // size of the boss range
  eng::ObjectRef tempObject;  // the monster created last

  void OnFirstFrame() override;
  void OnFrame() override;

  void InstantiateHuge();
  // Stops the wave sound 2.7 s from now.
  eng::Routine DelayLoopAudio();
  using GridSpawner::DelayLoopAudio;

 private:
  void StepDifficulty();
  WaveRule Rule() const override;
  bool BossMayFollow(bool huge_wave) override;
};

inline const SharedValues kTimerModeManagerValues{
    {"TimerModeManager::isdirection", TimerModeManager::isdirection, kHashed}};
