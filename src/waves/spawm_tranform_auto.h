// The level-mode spawner (object tag "ReSpawm"). Whenever the field is empty and waves remain,
// it releases the next wave: a leader in the first row of a 30-point grid and a chain of
// followers grown from neighbour to neighbour, with dog, boss, huge-boss and final waves.
#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/template.h"
#include "waves/mode_spawner.h"

class LevelManager;

class SpawmTranformAuto : public ModeSpawner {
 public:
  static constexpr int kPoints = 30;  // five rows of six; child 0 of the grid is unused
  static constexpr int kColumns = 6;
  static constexpr int kHugeBoss = 5;  // entry of allBoss, and the draw that makes its wave
  static constexpr float kWaveSoundSeconds = 2.7f;
  static constexpr float kChildSoundSeconds = 1.8f;

  // Raised right after a monster of a diagonal wave is created.
  static inline bool isdirection = false;

  eng::ObjectRef ThenTranform;                      // parent of the 31 spawn points
  std::vector<eng::ObjectRef> defaultThenTranform;  // this wave's points; taken ones are empty
  std::vector<int> tempList;                        // candidate points for the next follower
  int tranformThen = 0;                             // the leader's point
  int tempInt = 0;                                  // the point placed last
  eng::ObjectRef levelM;
  eng::Ref<LevelManager> levelManager;
  int countWave = 0;
  eng::ObjectRef finalWave;  // the final-wave banner
  bool finalWaved = false;   // the last wave has been released
  std::vector<eng::Template> allZombie;
  std::vector<eng::Template> allBoss;
  eng::Template dogObject;
  eng::Template child;
  int chiSoLevel = 0;  // size of the boss range
  int randomZombie = 0;
  int randomMove = 0;
  int randomDog = 0;
  int minDog = 0;
  int randomInstanBoss = 0;
  int timesObject = 0;
  int nextTranform = 0;
  int randomHaveBoss2 = 0;
  int randomInstanBoss2 = 0;
  eng::ObjectRef waveSlider;
  int btbSoundInt = 0;
  eng::Ref<eng::AudioSource> audiSour;
  eng::ObjectRef checkFinalObject;  // the tracked monster of the wave
  eng::ObjectRef temObject;         // the monster created last

  void OnCreate() override { finalWaved = false; }
  void OnFirstFrame() override;
  void OnFrame() override;

  void InstantiateHuge();
  void AddListToSpawm();
  void AddToListButMinus();
  void RemoveToaDoAm();
  void RemoveToaDoDuong();
  eng::Routine DelayLoopAudio(eng::Ref<eng::AudioSource> source, float seconds);

  // Whether no monster of any kind is on the field and the tracked one is gone.
  bool FieldEmpty() const;

 private:
  void ExtendForLevel(int level);
  void StartWave();
  void PlayWaveSound();
  void BeginFinalWave();
  void RebuildPoints();
  void SpawnFollowers(bool huge_wave);
  void PlayChildSound();
  eng::GameObject* SpawnAt(const eng::Template& kind, int point);
  void AddIfFree(int point);
  void KeepHalf(bool keep_positive);
  eng::Vec3 PointPosition(int point) const;
};
