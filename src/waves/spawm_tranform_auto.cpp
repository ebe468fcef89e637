#include "waves/spawm_tranform_auto.h"

#include "core/effect_sound.h"
#include "platform/engine.h"
#include "platform/slider.h"
#include "ui/ui_manager.h"
#include "waves/level_manager.h"

namespace {

constexpr int kNoDogsBelowLevel = 6;
constexpr int kBossRangeByThirdsUpTo = 20;
constexpr int kFinalExtraFollowers = 3;
constexpr int kFinalExtraSpeed = 1;

eng::Slider* SliderOf(const eng::ObjectRef& holder) {
  eng::GameObject* o = holder.get();
  return o ? o->GetComponentInChildren<eng::Slider>() : nullptr;
}

}  // namespace

void SpawmTranformAuto::OnFirstFrame() {
  TakeWaveSound();
  EndRoundWithoutMonsters();
  if (eng::GameObject* banner = finalWave.get()) banner->SetActive(false);
  eng::GameObject* holder = levelM.get();
  levelManager = holder ? holder->GetComponent<LevelManager>() : nullptr;
  const int level = UIManager::level;
  chiSoLevel = level <= kBossRangeByThirdsUpTo ? level / 3 : static_cast<int>(allBoss.size());
  ExtendForLevel(level);
  if (eng::Slider* bar = SliderOf(waveSlider); bar && levelManager)
    bar->maxValue = static_cast<float>(levelManager->timesWaveInt);
}

// From level 30 to 69 children join the ordinary kinds, and the first kinds weigh more.
void SpawmTranformAuto::ExtendForLevel(int level) {
  if (level < 30 || level >= 70 || allZombie.empty()) return;
  constexpr int kChildrenByDecade[] = {1, 3, 4, 5};  // levels 30-39, 40-49, 50-59, 60-69
  const int decade = level / 10 - 3;
  const int children = kChildrenByDecade[decade];
  const int firsts = decade;
  const std::vector<eng::Template> base = allZombie;
  for (int i = 0; i < children; ++i) allZombie.push_back(child);
  for (int i = 0; i < firsts && i < static_cast<int>(base.size()); ++i)
    allZombie.push_back(base[i]);
}

void SpawmTranformAuto::OnFrame() {
  minDog = UIManager::level < kNoDogsBelowLevel ? 1 : 0;
  if (!FieldEmpty()) return;
  isdirection = false;
  LevelManager* level = levelManager.get();
  if (!level || countWave >= level->timesWaveInt || allZombie.empty()) return;
  StartWave();
}

void SpawmTranformAuto::StartWave() {
  eng::Random& random = engine().random();
  LevelManager& level = *levelManager;
  btbSoundInt = BtbSoundNow(engine().prefs());
  PlayWaveSound();
  randomZombie = random.Range(0, static_cast<int>(allZombie.size()));
  tempList.clear();
  defaultThenTranform.clear();
  randomMove = random.Range(level.minDirectionInt, level.maxDirectionInt);
  countWave += 1;
  if (eng::Slider* bar = SliderOf(waveSlider)) bar->value += 1;
  randomDog = random.Range(minDog, 6);
  if (countWave == level.timesWaveInt) BeginFinalWave();
  speedGeneral = random.Range(level.minSpeedInt, level.maxSpeedInt);
  randomInstanBoss = random.Range(0, chiSoLevel);
  RebuildPoints();
  DrawLeaderPoint();
  const bool huge_wave = randomInstanBoss == kHugeBoss;
  if (huge_wave) {
    InstantiateHuge();
    randomMove = 1;
  } else {
    const eng::Template& kind = randomDog == 0 ? dogObject : allZombie[randomZombie];
    checkFinalObject = temObject = PlaceLeader(kind);
  }
  isdirection = randomMove == 0;
  TakeLeaderPoint();
  SpawnFollowers(huge_wave);
}

// The last wave: the banner shows and the wave is bigger and faster than the others.
void SpawmTranformAuto::BeginFinalWave() {
  if (eng::GameObject* banner = finalWave.get()) banner->SetActive(true);
  LevelManager& level = *levelManager;
  level.minZombieInt += kFinalExtraFollowers;
  level.maxZombieInt += kFinalExtraFollowers;
  level.minSpeedInt += kFinalExtraSpeed;
  level.maxSpeedInt += kFinalExtraSpeed;
  finalWaved = true;
}

void SpawmTranformAuto::SpawnFollowers(bool huge_wave) {
  eng::Random& random = engine().random();
  LevelManager& level = *levelManager;
  timesObject = random.Range(level.minZombieInt, level.maxZombieInt);
  const int follower = random.Range(0, static_cast<int>(allZombie.size()));
  SpawnChain(
      [&]() -> const eng::Template& {
        randomHaveBoss2 = random.Range(0, level.limitRandomBossInt - 1);
        randomInstanBoss2 = random.Range(0, chiSoLevel);
        if (randomDog == 0) return dogObject;
        if (randomHaveBoss2 == 1 && !huge_wave &&
            randomInstanBoss2 < static_cast<int>(allBoss.size()))
          return allBoss[randomInstanBoss2];
        return allZombie[follower];
      },
      temObject, true);
}

void SpawmTranformAuto::InstantiateHuge() {
  PlaceHuge(kHugeBoss);
}
