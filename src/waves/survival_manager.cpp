#include "waves/survival_manager.h"

#include <algorithm>
#include <string>

#include "platform/engine.h"

namespace {

constexpr int kStartLevel = 1;
constexpr int kStartMinSpeed = 2;
constexpr int kStartMaxSpeed = 4;
constexpr int kStartWaves = 2;
constexpr int kStartMinZombie = 3;
constexpr int kStartMaxZombie = 5;
constexpr int kRiseEvery = 3;         // levels 3, 6, 9, ... are harder
constexpr int kPlainBelowLevel = 3;   // no dog or diagonal waves before this level
constexpr int kDirections = 4;        // one wave in four walks diagonally
constexpr int kDogDraw = 6;           // one wave in six is a dog wave
constexpr int kFollowerBossDraw = 4;  // one follower in four is a boss
constexpr int kNoBossFollowers = 3;   // a wave whose boss draw is this has no boss followers

}  // namespace

void SurvivalManager::OnFirstFrame() {
  TakeWaveSound();
  EndRoundWithoutMonsters();
  currentLevelSurvival = kStartLevel;
  minspeed = kStartMinSpeed;
  maxspeed = kStartMaxSpeed;
  maxWave = kStartWaves;
  ShowLevel();
  minZombie = kStartMinZombie;
  maxZombie = kStartMaxZombie;
}

void SurvivalManager::OnFrame() {
  UpdateDifficulty();
  if (!isLevelUp) Spawm();
}

// The rise happens once, on entering each multiple of 3.
void SurvivalManager::UpdateDifficulty() {
  minDog = minDirection = currentLevelSurvival < kPlainBelowLevel ? 1 : 0;
  if (currentLevelSurvival % kRiseEvery != 0) {
    isCrease = false;
    return;
  }
  if (isCrease) return;
  ++minspeed;
  ++maxspeed;
  ++maxWave;
  ++minZombie;
  ++maxZombie;
  chiSoLevel = std::min(currentLevelSurvival / 2, static_cast<int>(allBoss.size()));
  isCrease = true;
}

void SurvivalManager::Spawm() {
  if (FieldEmpty()) {
    isdirection = false;
    if (countWave < maxWave) {
      if (!allZombie.empty()) StartWave();
    } else {
      LevelUp();
    }
  }
  eng::GameObject* banner = levelNext.get();
  if (banner && banner->activeSelf()) {
    isLevelUp = true;
    StartRoutine(ShowLevelUp());
  }
}

void SurvivalManager::LevelUp() {
  currentLevelSurvival += 1;
  if (eng::GameObject* banner = levelNext.get()) banner->SetActive(true);
  if (eng::Text* number = currentLevelNext.get())
    number->text = std::to_string(currentLevelSurvival);
  ShowLevel();
  countWave = 0;
}

eng::Routine SurvivalManager::ShowLevelUp() {
  co_await eng::WaitSeconds(kLevelUpSeconds);
  if (eng::GameObject* banner = levelNext.get()) banner->SetActive(false);
  isLevelUp = false;
}

void SurvivalManager::ShowLevel() {
  if (eng::Text* label = currenLevelTxt.get())
    label->text = "level " + std::to_string(currentLevelSurvival);
}

void SurvivalManager::StartWave() {
  eng::Random& random = engine().random();
  randomZombie = random.Range(0, static_cast<int>(allZombie.size()));
  tempList.clear();
  defaultThenTranform.clear();
  randomMove = random.Range(minDirection, kDirections);
  countWave += 1;
  PlayWaveSound();
  randomDog = random.Range(minDog, kDogDraw);
  speedGeneral = random.Range(minspeed, maxspeed);
  randomInstanBoss = random.Range(0, chiSoLevel);
  RebuildPoints();
  DrawLeaderPoint();
  if (randomInstanBoss == kHugeBoss) {
    InstantiateHuge();
    randomMove = 1;
  } else {
    tempObject = PlaceLeader(randomDog == 0 ? dogObject : allZombie[randomZombie]);
  }
  isdirection = randomMove == 0;
  TakeLeaderPoint();
  SpawnFollowers();
}

void SurvivalManager::SpawnFollowers() {
  eng::Random& random = engine().random();
  timesObject = random.Range(minZombie, maxZombie);
  const int follower = random.Range(0, static_cast<int>(allZombie.size()));
  SpawnChain(
      [&]() -> const eng::Template& {
        randomHaveBoss2 = random.Range(0, kFollowerBossDraw);
        randomInstanBoss2 = random.Range(0, chiSoLevel);
        if (randomDog == 0) return dogObject;
        if (randomHaveBoss2 == 1 && randomInstanBoss != kNoBossFollowers &&
            randomInstanBoss2 < static_cast<int>(allBoss.size()))
          return allBoss[randomInstanBoss2];
        return allZombie[follower];
      },
      tempObject, true);
}

void SurvivalManager::InstantiateHuge() {
  PlaceHuge(kHugeBoss);
}
