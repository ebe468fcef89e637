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
      if (!allZombie.empty()) ReleaseWave(tempObject, isdirection);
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
    number->SetText(std::to_string(currentLevelSurvival));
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
    label->SetText("level " + std::to_string(currentLevelSurvival));
}

GridSpawner::WaveRule SurvivalManager::Rule() const {
  WaveRule rule;
  rule.moveFrom = minDirection;
  rule.moveTo = kDirections;
  rule.dogFrom = minDog;
  rule.dogTo = kDogDraw;
  rule.speedFrom = minspeed;
  rule.speedTo = maxspeed;
  rule.bosses = chiSoLevel;
  rule.hugeBoss = kHugeBoss;
  rule.followersFrom = minZombie;
  rule.followersTo = maxZombie;
  rule.followerBossDraw = kFollowerBossDraw;
  rule.soundEachWave = false;  // the setting as read at start-up
  rule.trackLeader = false;
  return rule;
}

// A huge-boss wave can have boss followers; one whose boss draw is 3 has none.
bool SurvivalManager::BossMayFollow(bool /*huge_wave*/) {
  return randomInstanBoss != kNoBossFollowers;
}

void SurvivalManager::InstantiateHuge() {
  PlaceHuge(kHugeBoss);
}
