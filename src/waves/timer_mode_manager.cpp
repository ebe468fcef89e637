#include "waves/timer_mode_manager.h"

#include "platform/engine.h"
#include "play/check_heart.h"

namespace {

constexpr int kStartMinSpeed = 2;
constexpr int kStartMaxSpeed = 5;
constexpr int kStartMinZombie = 4;
constexpr int kStartMaxZombie = 6;
constexpr int kDirections = 4;        // one wave in four draws the diagonal walk
constexpr int kDogDraw = 5;           // one wave in five is a dog wave
constexpr int kFollowerBossDraw = 4;  // one follower in four is a boss
constexpr int kFollowerHugeStandIn = 3;

}  // namespace

void TimerModeManager::OnFirstFrame() {
  TakeWaveSound();
  EndRoundWithoutMonsters();
  minspeed = kStartMinSpeed;
  maxspeed = kStartMaxSpeed;
  minZombie = kStartMinZombie;
  maxZombie = kStartMaxZombie;
}

void TimerModeManager::OnFrame() {
  StepDifficulty();
  isdirection = false;
  if (FieldEmpty() && !allZombie.empty()) ReleaseWave(tempObject, isdirection);
}

// Set whenever the clock shows one of these values, so a clock lifted by a time pickup comes
// through them again with the same result.
void TimerModeManager::StepDifficulty() {
  switch (CheckHeart::timerDefault) {
    case 60:
      minspeed = 3;
      chiSoBoss = 2;
      break;
    case 40:
      chiSoBoss = 4;
      break;
    case 30:
      minspeed = 4;
      maxspeed = 6;
      chiSoBoss = 5;
      break;
    case 10:
      minspeed = 6;
      maxspeed = 7;
      break;
    default:
      break;
  }
}

GridSpawner::WaveRule TimerModeManager::Rule() const {
  WaveRule rule;
  rule.moveTo = kDirections;
  rule.dogTo = kDogDraw;
  rule.speedFrom = minspeed;
  rule.speedTo = maxspeed;
  rule.bosses = chiSoBoss;
  rule.hugeBoss = kHugeBoss;
  rule.followersFrom = minZombie;
  rule.followersTo = maxZombie;
  rule.followerBossDraw = kFollowerBossDraw;
  rule.hugeWalksStraight = false;
  rule.trackLeader = false;
  rule.childSound = false;
  return rule;
}

// Bosses follow in every wave; the huge boss only ever leads its own, so its draw stands for
// another boss.
bool TimerModeManager::BossMayFollow(bool /*huge_wave*/) {
  if (randomInstanBoss2 == kHugeBoss) randomInstanBoss2 = kFollowerHugeStandIn;
  return true;
}

void TimerModeManager::InstantiateHuge() {
  PlaceHuge(kHugeBoss);
}

eng::Routine TimerModeManager::DelayLoopAudio() {
  return DelayLoopAudio(audiSour, kWaveSoundSeconds);
}
