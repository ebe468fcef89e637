#include "waves/spawm_tranform_auto.h"

#include <algorithm>

#include "core/effect_sound.h"
#include "core/field_kinds.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "platform/slider.h"
#include "ui/ui_manager.h"
#include "waves/level_manager.h"

namespace {

constexpr int kNoDogsBelowLevel = 6;
constexpr int kBossRangeByThirdsUpTo = 20;
constexpr int kFinalExtraFollowers = 3;
constexpr int kFinalExtraSpeed = 1;

bool FirstColumn(int n) {
  return n % SpawmTranformAuto::kColumns == 1;
}
bool LastColumn(int n) {
  return n % SpawmTranformAuto::kColumns == 0;
}
bool InLastRow(int n) {
  return n > SpawmTranformAuto::kPoints - SpawmTranformAuto::kColumns;
}

eng::Slider* SliderOf(const eng::ObjectRef& holder) {
  eng::GameObject* o = holder.get();
  return o ? o->GetComponentInChildren<eng::Slider>() : nullptr;
}

}  // namespace

void SpawmTranformAuto::OnFirstFrame() {
  btbSoundInt = BtbSoundNow(engine().prefs());
  audiSour = gameObject().GetComponent<eng::AudioSource>();
  SwitchOffWhenSilent(audiSour.get(), btbSoundInt);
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

bool SpawmTranformAuto::FieldEmpty() const {
  if (checkFinalObject) return false;
  return !AnyKindOnField(engine());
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
  tranformThen = tempInt = random.Range(1, kColumns + 1);
  const bool huge_wave = randomInstanBoss == kHugeBoss;
  if (huge_wave) {
    InstantiateHuge();
    randomMove = 1;
  } else {
    const eng::Template& kind = randomDog == 0 ? dogObject : allZombie[randomZombie];
    checkFinalObject = temObject = SpawnAt(kind, tranformThen);
    AddListToSpawm();
  }
  isdirection = randomMove == 0;
  defaultThenTranform[tranformThen].reset();
  // A point that has been emptied is never a candidate, in a huge-boss wave too.
  std::erase(tempList, tranformThen);
  SpawnFollowers(huge_wave);
}

void SpawmTranformAuto::PlayWaveSound() {
  btbSoundInt = BtbSoundNow(engine().prefs());
  PlayWhenOn(audiSour.get(), btbSoundInt);
  if (audiSour && btbSoundInt == keys::kOn)
    StartRoutine(DelayLoopAudio(audiSour, kWaveSoundSeconds));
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

void SpawmTranformAuto::RebuildPoints() {
  defaultThenTranform.clear();
  if (eng::GameObject* grid = ThenTranform.get())
    for (std::size_t i = 0; i < grid->childCount(); ++i)
      defaultThenTranform.emplace_back(&grid->Child(i));
  defaultThenTranform.resize(std::max<std::size_t>(defaultThenTranform.size(), kPoints + 1));
  defaultThenTranform[0].reset();
}

void SpawmTranformAuto::SpawnFollowers(bool huge_wave) {
  eng::Random& random = engine().random();
  LevelManager& level = *levelManager;
  timesObject = random.Range(level.minZombieInt, level.maxZombieInt);
  const int follower = random.Range(0, static_cast<int>(allZombie.size()));
  for (int j = 0; j < timesObject && !tempList.empty(); ++j) {
    nextTranform = random.Range(0, static_cast<int>(tempList.size()));
    randomHaveBoss2 = random.Range(0, level.limitRandomBossInt - 1);
    randomInstanBoss2 = random.Range(0, chiSoLevel);
    const eng::Template* kind = &allZombie[follower];
    if (randomDog == 0) {
      kind = &dogObject;
    } else if (randomHaveBoss2 == 1 && !huge_wave &&
               randomInstanBoss2 < static_cast<int>(allBoss.size())) {
      kind = &allBoss[randomInstanBoss2];
    }
    const int point = tempList[nextTranform];
    temObject = SpawnAt(*kind, point);
    if (j == timesObject - 1) checkFinalObject = temObject;
    PlayChildSound();
    tempInt = point;
    defaultThenTranform[tempInt].reset();
    tempList.clear();
    if (InLastRow(tempInt)) {
      AddToListButMinus();
    } else {
      AddListToSpawm();
    }
  }
}

void SpawmTranformAuto::PlayChildSound() {
  if (!engine().FindWithTag(tags::kChild) || btbSoundInt != keys::kOn) return;
  eng::GameObject& self = gameObject();
  if (self.childCount() == 0) return;
  eng::AudioSource* source = self.Child(0).GetComponent<eng::AudioSource>();
  if (!source) return;
  source->Play();
  StartRoutine(DelayLoopAudio(source, kChildSoundSeconds));
}

eng::GameObject* SpawmTranformAuto::SpawnAt(const eng::Template& kind, int point) {
  return engine().Instantiate(kind, PointPosition(point), gameObject().rotation());
}

eng::Vec3 SpawmTranformAuto::PointPosition(int point) const {
  const eng::GameObject* grid = ThenTranform.get();
  if (!grid || point < 0 || static_cast<std::size_t>(point) >= grid->childCount()) return {};
  return grid->Child(static_cast<std::size_t>(point)).position();
}

void SpawmTranformAuto::AddIfFree(int point) {
  if (point > 0 && static_cast<std::size_t>(point) < defaultThenTranform.size() &&
      defaultThenTranform[point])
    tempList.push_back(point);
}

void SpawmTranformAuto::AddListToSpawm() {
  const int n = tempInt;
  if (!FirstColumn(n)) {
    AddIfFree(n - 1);
    AddIfFree(n + 5);
  }
  if (!LastColumn(n)) {
    AddIfFree(n + 1);
    AddIfFree(n + 7);
  }
  AddIfFree(n + 6);
}

void SpawmTranformAuto::AddToListButMinus() {
  const int n = tempInt;
  if (!FirstColumn(n)) {
    AddIfFree(n - 1);
    AddIfFree(n - 7);
  }
  if (!LastColumn(n)) {
    AddIfFree(n + 1);
    AddIfFree(n - 5);
  }
  AddIfFree(n - 6);
}

// The huge boss stands at point 2 or 5; its wave keeps only the other half of the grid.
void SpawmTranformAuto::InstantiateHuge() {
  const int side = engine().random().Range(1, 3);
  if (allBoss.size() > static_cast<std::size_t>(kHugeBoss))
    SpawnAt(allBoss[kHugeBoss], side == 1 ? 2 : 5);
  if (side == 1) {
    RemoveToaDoAm();
  } else {
    RemoveToaDoDuong();
  }
}

void SpawmTranformAuto::RemoveToaDoAm() {
  KeepHalf(true);
}
void SpawmTranformAuto::RemoveToaDoDuong() {
  KeepHalf(false);
}

// Empties the points of the other half; a point at x = 0 belongs to both halves.
void SpawmTranformAuto::KeepHalf(bool keep_positive) {
  for (int n = 1; n <= kPoints && static_cast<std::size_t>(n) < defaultThenTranform.size(); ++n) {
    const float x = PointPosition(n).x;
    const bool other_half = keep_positive ? x < 0 : x > 0;
    if (other_half) {
      defaultThenTranform[n].reset();
    } else {
      tempList.push_back(n);
    }
  }
}

eng::Routine SpawmTranformAuto::DelayLoopAudio(eng::Ref<eng::AudioSource> source, float seconds) {
  co_await eng::WaitSeconds(seconds);
  if (eng::AudioSource* s = source.get()) s->Stop();
}
