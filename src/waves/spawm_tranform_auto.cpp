/*
 * Runs the waves of a numbered level on top of GridSpawner. The first frame prepares the kinds,
 * the boss range and the progress bar; after that OnFrame releases a wave whenever the field is
 * empty and waves remain. Rule passes on the numbers held by LevelManager, and WaveCounted raises
 * those same numbers for the last wave.
 */
#include "waves/spawm_tranform_auto.h"

#include "platform/engine.h"
#include "platform/slider.h"
#include "ui/ui_manager.h"
#include "waves/level_manager.h"

namespace {

constexpr int kNoDogsBelowLevel = 6;
constexpr int kBossRangeByThirdsUpTo = 20;
constexpr int kFinalExtraFollowers = 3;
constexpr int kFinalExtraSpeed = 1;
constexpr int kDogDraw = 6;  // from level 6, one wave in six is a dog wave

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
  // The upper end, excluded, of the boss draws: level 9 gives 3, so entries 0 to 2; level 20 gives
  // 6; from level 21 the whole list is open.
  chiSoLevel = level <= kBossRangeByThirdsUpTo ? level / 3 : static_cast<int>(allBoss.size());
  ExtendForLevel(level);
  // `timesWaveInt` is copied as it stands now, so the level must be loaded before this for the bar
  // to get its length.
  if (eng::Slider* bar = SliderOf(waveSlider); bar && levelManager)
    bar->SetMaxValue(static_cast<float>(levelManager->timesWaveInt));
}

// From level 30 to 69 children join the ordinary kinds, and the first kinds weigh more.
void SpawmTranformAuto::ExtendForLevel(int level) {
  // Also keeps `decade` within 0 to 3, the entries of the table below.
  if (level < 30 || level >= 70 || allZombie.empty()) return;
  constexpr int kChildrenByDecade[] = {1, 3, 4, 5};  // levels 30-39, 40-49, 50-59, 60-69
  const int decade = level / 10 - 3;
  const int children = kChildrenByDecade[decade];
  const int firsts = decade;
  // A copy from before the children are added, so that the second loop repeats ordinary kinds
  // alone. Level 45 has decade 1: three children and the first kind once more.
  const std::vector<eng::Template> base = allZombie;
  for (int i = 0; i < children; ++i) allZombie.push_back(child);
  for (int i = 0; i < firsts && i < static_cast<int>(base.size()); ++i)
    allZombie.push_back(base[i]);
}

void SpawmTranformAuto::OnFrame() {
  // Below level 6 the dog draw starts at 1 and can never give the 0 that makes a dog wave.
  minDog = UIManager::level < kNoDogsBelowLevel ? 1 : 0;
  if (!FieldEmpty()) return;
  isdirection = false;
  LevelManager* level = levelManager.get();
  // Rule and WaveCounted use `levelManager` without a test of their own, and ReleaseWave draws
  // from `allZombie`; both rely on this check.
  if (!level || countWave >= level->timesWaveInt || allZombie.empty()) return;
  ReleaseWave(temObject, isdirection);
}

GridSpawner::WaveRule SpawmTranformAuto::Rule() const {
  const LevelManager& level = *levelManager;
  WaveRule rule;
  rule.moveFrom = level.minDirectionInt;
  rule.moveTo = level.maxDirectionInt;
  rule.dogFrom = minDog;
  rule.dogTo = kDogDraw;
  rule.speedFrom = level.minSpeedInt;
  rule.speedTo = level.maxSpeedInt;
  rule.bosses = chiSoLevel;
  rule.hugeBoss = kHugeBoss;
  rule.followersFrom = level.minZombieInt;
  rule.followersTo = level.maxZombieInt;
  // A value of 5 draws from 0 to 3, so one follower in four gets the 1 that lets it be a boss; a
  // value of 2 draws 0 alone, and no boss follows.
  rule.followerBossDraw = level.limitRandomBossInt - 1;
  return rule;
}

// The progress bar counts the wave; the last one is the final wave.
void SpawmTranformAuto::WaveCounted() {
  if (eng::Slider* bar = SliderOf(waveSlider)) bar->SetValue(bar->value() + 1);
  // `countWave` already includes this wave, so the test holds as the last one starts, before its
  // speed and followers are drawn.
  if (countWave == levelManager->timesWaveInt) BeginFinalWave();
}

// No boss follows the huge boss.
bool SpawmTranformAuto::BossMayFollow(bool huge_wave) {
  return !huge_wave;
}

// The last wave: the banner shows and the wave is bigger and faster than the others.
void SpawmTranformAuto::BeginFinalWave() {
  if (eng::GameObject* banner = finalWave.get()) banner->SetActive(true);
  LevelManager& level = *levelManager;
  // Changes the level's own fields, which ReleaseWave then reads again through Rule: bounds of 4
  // and 8 become 7 and 11, so 7 to 10 followers. The sum may pass the file's limit of 29; the
  // chain still ends when no free neighbour is left.
  level.minZombieInt += kFinalExtraFollowers;
  level.maxZombieInt += kFinalExtraFollowers;
  level.minSpeedInt += kFinalExtraSpeed;
  level.maxSpeedInt += kFinalExtraSpeed;
  finalWaved = true;
}

void SpawmTranformAuto::InstantiateHuge() {
  // Places the boss and gives up half of the grid without counting a wave or sending followers.
  PlaceHuge(kHugeBoss);
}
