#include "waves/timer_mode_manager.h"

#include "core/effect_sound.h"
#include "core/saved_keys.h"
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
  if (FieldEmpty() && !allZombie.empty()) StartWave();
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

void TimerModeManager::StartWave() {
  eng::Random& random = engine().random();
  btbSoundInt = BtbSoundNow(engine().prefs());
  randomZombie = random.Range(0, static_cast<int>(allZombie.size()));
  tempList.clear();
  defaultThenTranform.clear();
  randomMove = random.Range(0, kDirections);
  countWave += 1;
  randomDog = random.Range(0, kDogDraw);
  speedGeneral = random.Range(minspeed, maxspeed);
  randomInstanBoss = random.Range(0, chiSoBoss);
  PlayWhenOn(audiSour.get(), btbSoundInt);
  if (audiSour && btbSoundInt == keys::kOn) StartRoutine(DelayLoopAudio());
  RebuildPoints();
  DrawLeaderPoint();
  if (randomInstanBoss == kHugeBoss) {
    InstantiateHuge();
  } else {
    tempObject = PlaceLeader(randomDog == 0 ? dogObject : allZombie[randomZombie]);
  }
  isdirection = randomMove == 0;
  TakeLeaderPoint();
  SpawnFollowers();
}

void TimerModeManager::SpawnFollowers() {
  eng::Random& random = engine().random();
  timesObject = random.Range(minZombie, maxZombie);
  const int follower = random.Range(0, static_cast<int>(allZombie.size()));
  SpawnChain(
      [&]() -> const eng::Template& {
        randomHaveBoss2 = random.Range(0, kFollowerBossDraw);
        randomInstanBoss2 = random.Range(0, chiSoBoss);
        if (randomDog == 0) return dogObject;
        if (randomHaveBoss2 != 1) return allZombie[follower];
        // The huge boss only ever leads its own wave.
        if (randomInstanBoss2 == kHugeBoss) randomInstanBoss2 = kFollowerHugeStandIn;
        if (randomInstanBoss2 < static_cast<int>(allBoss.size())) return allBoss[randomInstanBoss2];
        return allZombie[follower];
      },
      tempObject, false);
}

void TimerModeManager::InstantiateHuge() {
  PlaceHuge(kHugeBoss);
}

eng::Routine TimerModeManager::DelayLoopAudio() {
  return DelayLoopAudio(audiSour, kWaveSoundSeconds);
}
