// What the three spawners share: a grid of 30 spawn points (five rows of six, row 1 just above
// the field), the field-empty test, the chain of followers grown from neighbour to neighbour,
// the huge boss's half of the field, and the wave and child sounds.
#pragma once

#include <functional>
#include <vector>

#include "platform/audio.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/template.h"
#include "waves/mode_spawner.h"

class GridSpawner : public ModeSpawner {
 public:
  static constexpr int kPoints = 30;  // five rows of six; child 0 of the grid is unused
  static constexpr int kColumns = 6;
  // How long the wave and child cues may sound; their clips are made to fit.
  static constexpr float kWaveSoundSeconds = 2.7f;
  static constexpr float kChildSoundSeconds = 1.8f;

  eng::ObjectRef ThenTranform;                      // parent of the 31 spawn points
  std::vector<eng::ObjectRef> defaultThenTranform;  // this wave's points; taken ones are empty
  std::vector<int> tempList;                        // candidate points for the next follower
  int tranformThen = 0;                             // the leader's point
  int tempInt = 0;                                  // the point placed last
  int countWave = 0;
  std::vector<eng::Template> allZombie;
  std::vector<eng::Template> allBoss;
  eng::Template dogObject;
  int randomZombie = 0;
  int randomMove = 0;  // the wave's direction draw; 0 walks diagonally
  int randomDog = 0;   // the wave's dog draw; 0 makes a dog wave
  int randomInstanBoss = 0;
  int timesObject = 0;  // followers planned for the wave
  int nextTranform = 0;
  int randomHaveBoss2 = 0;
  int randomInstanBoss2 = 0;
  int btbSoundInt = 0;
  eng::Ref<eng::AudioSource> audiSour;  // the wave sound
  eng::ObjectRef checkFinalObject;      // the tracked monster of the wave

  // Free neighbours of point `tempInt`, added to `tempList`: in its own row and the next one,
  // or (for row 5) its own row and the one before.
  void AddListToSpawm();
  void AddToListButMinus();
  // `point` is taken and becomes `tempInt`; `tempList` holds its free neighbours, looked for
  // by the row it is in.
  void GrowFrom(int point);
  // Empties the points of negative x (or positive x) and lists the others as candidates.
  void RemoveToaDoAm();
  void RemoveToaDoDuong();
  eng::Routine DelayLoopAudio(eng::Ref<eng::AudioSource> source, float seconds);

  // Whether no monster of any kind is on the field and the tracked one is gone.
  bool FieldEmpty() const;

 protected:
  // How one mode releases its waves: the range of each draw, each over [from, to), and its ways.
  struct WaveRule {
    int moveFrom = 0, moveTo = 0;            // the direction draw; 0 walks diagonally
    int dogFrom = 0, dogTo = 0;              // the dog draw; 0 makes a dog wave
    int speedFrom = 0, speedTo = 0;          // `speedGeneral`
    int bosses = 0;                          // the wave's and each follower's boss draw, from 0
    int hugeBoss = 0;                        // the boss draw, and entry of `allBoss`, of the huge
    int followersFrom = 0, followersTo = 0;  // `timesObject`
    int followerBossDraw = 0;                // a follower whose draw here is 1 may be a boss
    bool soundEachWave = true;               // the sound setting is read again for each wave
    bool hugeWalksStraight = true;           // a huge-boss wave never walks diagonally
    bool trackLeader = true;                 // the leader is tracked until the last follower
    bool childSound = true;                  // the child warning after each follower
  };
  virtual WaveRule Rule() const = 0;
  // What a mode does once the wave is counted and its dog drawn (before the speed draw).
  virtual void WaveCounted() {}
  // The follower rule: whether a follower drawn to be a boss (`randomHaveBoss2` 1, the boss
  // `randomInstanBoss2`) may be one in this wave; a mode may change the boss drawn.
  virtual bool BossMayFollow(bool huge_wave) = 0;

  // One wave, the same in every mode: every draw in its order, the wave sound, the leader (or
  // the huge boss) and the chain of followers. `last` is the mode's monster created last and
  // `diagonal` its flag of diagonal waves, raised once the leader is there.
  void ReleaseWave(eng::ObjectRef& last, bool& diagonal);

  // At start-up: the sound setting and this object's wave sound, off while sounds are off.
  void TakeWaveSound();
  // At start-up: with no monster to send (the tuning could not be read) the round could never
  // end, so it ends at once, lost, with one log line.
  void EndRoundWithoutMonsters();
  // Plays the wave sound for 2.7 s when `btbSoundInt` says sounds are on.
  void PlayWaveSound();
  // The warning of the spawner's first child object, while a child is on the field.
  void PlayChildSound();
  // Every point free again, in child order; entry 0 is never a point.
  void RebuildPoints();
  // The wave's leader point, drawn in row 1.
  void DrawLeaderPoint();
  // The leader `kind` at its point, with the candidates around it.
  eng::GameObject* PlaceLeader(const eng::Template& kind);
  // The huge boss `allBoss[entry]` at point 2 or 5; the wave keeps the other half of the grid.
  void PlaceHuge(std::size_t entry);
  // The leader's point is emptied, and an emptied point is never a candidate, in a huge-boss
  // wave too.
  void TakeLeaderPoint();
  // Up to `timesObject` followers, each on a random candidate beside the one placed before, of
  // the template that `kind` chooses once the point is drawn. Each becomes `last`; the last one
  // planned becomes `checkFinalObject`. The chain ends early when no candidate is left.
  void SpawnChain(const std::function<const eng::Template&()>& kind, eng::ObjectRef& last,
                  bool child_sound);
  eng::GameObject* SpawnAt(const eng::Template& kind, int point);
  eng::Vec3 PointPosition(int point) const;

 private:
  const eng::Template& NextFollower(const WaveRule& rule, int follower, bool huge_wave);
  void AddIfFree(int point);
  void KeepHalf(bool keep_positive);
};
