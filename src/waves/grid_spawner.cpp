/*
 * Releases a wave onto the numbered spawn points and plays its cues. ReleaseWave drives the rest:
 * it makes the draws, rebuilds the points, places a leader or huge boss, then lets SpawnChain add
 * followers. `defaultThenTranform` says which points are free, `tempList` which of them may come
 * next, and `tempInt` where the neighbour search starts, so these must be set up in that order.
 * The mode supplies its numbers through Rule and its own steps through WaveCounted and
 * BossMayFollow.
 */
#include "waves/grid_spawner.h"

#include <algorithm>

#include "core/effect_sound.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "play/check_heart.h"
#include "play/monster_kinds.h"

namespace {

// Points count from 1, row by row, so the first column is 1, 7, 13, 19, 25 and the last is 6, 12,
// 18, 24, 30. The neighbour searches use this to keep from wrapping into another row.
bool FirstColumn(int n) {
  return n % GridSpawner::kColumns == 1;
}
bool LastColumn(int n) {
  return n % GridSpawner::kColumns == 0;
}
bool InLastRow(int n) {
  return n > GridSpawner::kPoints - GridSpawner::kColumns;
}

}  // namespace

bool GridSpawner::FieldEmpty() const {
  // The tracked monster answers first, which spares the search through the kinds while it lives.
  if (checkFinalObject) return false;
  return !AnyKindOnField(engine());
}

void GridSpawner::EndRoundWithoutMonsters() {
  if (!allZombie.empty()) return;
  eng::Log::Error("no monsters to send (see monsters.json); the round ends at once");
  CheckHeart::myheart = CheckHeart::kHearts;
}

void GridSpawner::TakeWaveSound() {
  btbSoundInt = BtbSoundNow(engine().prefs());
  audiSour = gameObject().GetComponent<eng::AudioSource>();
  SwitchOffWhenSilent(audiSour.get(), btbSoundInt);
}

void GridSpawner::PlayWaveSound() {
  PlayWhenOn(audiSour.get(), btbSoundInt);
  // The stop is scheduled under the same test as the play, so a silent wave leaves no routine
  // behind.
  if (audiSour && btbSoundInt == keys::kOn)
    StartRoutine(DelayLoopAudio(audiSour, kWaveSoundSeconds));
}

void GridSpawner::PlayChildSound() {
  if (!engine().FindWithTag(tags::kChild) || btbSoundInt != keys::kOn) return;
  eng::GameObject& self = gameObject();
  if (self.childCount() == 0) return;
  eng::AudioSource* source = self.Child(0).GetComponent<eng::AudioSource>();
  if (!source) return;
  source->Play();
  StartRoutine(DelayLoopAudio(source, kChildSoundSeconds));
}

// Stops only the sound that was playing when it was started: a cue played again meanwhile has
// its own stop coming.
eng::Routine GridSpawner::DelayLoopAudio(eng::Ref<eng::AudioSource> source, float seconds) {
  const eng::AudioSource* playing = source.get();
  // Noted before the wait, to compare with the voice afterwards. It is 0 when the source is
  // already gone, and then nothing is stopped.
  const std::uint64_t cue = playing ? playing->voice() : 0;
  co_await eng::WaitSeconds(seconds);
  if (eng::AudioSource* s = source.get(); s && cue != 0 && s->voice() == cue) s->Stop();
}

void GridSpawner::RebuildPoints() {
  defaultThenTranform.clear();
  if (eng::GameObject* grid = ThenTranform.get())
    for (std::size_t i = 0; i < grid->childCount(); ++i)
      defaultThenTranform.emplace_back(&grid->Child(i));
  // At least 31 entries, so that points 1 to 30 can be indexed even when the grid is missing or
  // short. The entries added here are empty and so never count as free.
  defaultThenTranform.resize(std::max<std::size_t>(defaultThenTranform.size(), kPoints + 1));
  defaultThenTranform[0].reset();
}

void GridSpawner::DrawLeaderPoint() {
  // The upper end is excluded, so this gives 1 to 6. `tempInt` is set too because PlaceLeader's
  // neighbour search starts from it.
  tranformThen = tempInt = engine().random().Range(1, kColumns + 1);
}

eng::GameObject* GridSpawner::PlaceLeader(const eng::Template& kind) {
  eng::GameObject* leader = SpawnAt(kind, tranformThen);
  AddListToSpawm();
  return leader;
}

void GridSpawner::PlaceHuge(std::size_t entry) {
  const int side = engine().random().Range(1, 3);
  // Points 2 and 5 mirror each other in row 1. With no such entry no boss is placed, but half of
  // the grid is still given up below.
  if (entry < allBoss.size()) SpawnAt(allBoss[entry], side == 1 ? 2 : 5);
  if (side == 1) {
    RemoveToaDoAm();
  } else {
    RemoveToaDoDuong();
  }
}

void GridSpawner::TakeLeaderPoint() {
  defaultThenTranform[tranformThen].reset();
  // Needed after PlaceHuge, which lists its whole half: the point drawn for a leader may be among
  // the candidates there.
  std::erase(tempList, tranformThen);
}

void GridSpawner::ReleaseWave(eng::ObjectRef& last, bool& diagonal) {
  eng::Random& random = engine().random();
  // Read twice: this copy serves the direction and dog draws, and the one taken after WaveCounted
  // serves the speed, boss and follower draws. A mode that changes its numbers in WaveCounted thus
  // affects the very wave being counted.
  WaveRule rule = Rule();
  if (rule.soundEachWave) btbSoundInt = BtbSoundNow(engine().prefs());
  PlayWaveSound();
  // `allZombie` must not be empty here, as the result is used as an index; the caller checks that.
  randomZombie = random.Range(0, static_cast<int>(allZombie.size()));
  tempList.clear();
  defaultThenTranform.clear();
  randomMove = random.Range(rule.moveFrom, rule.moveTo);
  countWave += 1;
  randomDog = random.Range(rule.dogFrom, rule.dogTo);
  WaveCounted();
  rule = Rule();
  // Drawn before the first monster is created, so `speedGeneral` already holds this wave's speed
  // when they appear.
  speedGeneral = random.Range(rule.speedFrom, rule.speedTo);
  randomInstanBoss = random.Range(0, rule.bosses);
  RebuildPoints();
  DrawLeaderPoint();
  const bool huge_wave = randomInstanBoss == rule.hugeBoss;
  if (huge_wave) {
    PlaceHuge(static_cast<std::size_t>(rule.hugeBoss));
    if (rule.hugeWalksStraight) randomMove = 1;
  } else {
    // A huge boss is not stored in `last`, which keeps its earlier value until a follower is
    // placed.
    last = PlaceLeader(randomDog == 0 ? dogObject : allZombie[randomZombie]);
    if (rule.trackLeader) checkFinalObject = last;
  }
  diagonal = randomMove == 0;
  TakeLeaderPoint();
  timesObject = random.Range(rule.followersFrom, rule.followersTo);
  // One kind is drawn for the whole chain; the ordinary followers of a wave are all alike.
  const int follower = random.Range(0, static_cast<int>(allZombie.size()));
  SpawnChain([&]() -> const eng::Template& { return NextFollower(rule, follower, huge_wave); },
             last, rule.childSound);
}

// Both follower draws are made for every follower, in a dog wave too.
const eng::Template& GridSpawner::NextFollower(const WaveRule& rule, int follower, bool huge_wave) {
  eng::Random& random = engine().random();
  randomHaveBoss2 = random.Range(0, rule.followerBossDraw);
  randomInstanBoss2 = random.Range(0, rule.bosses);
  if (randomDog == 0) return dogObject;
  // BossMayFollow has to come before the size test, because a mode may change `randomInstanBoss2`
  // in it and the index must be checked as it then stands.
  if (randomHaveBoss2 == 1 && BossMayFollow(huge_wave) &&
      randomInstanBoss2 < static_cast<int>(allBoss.size()))
    return allBoss[static_cast<std::size_t>(randomInstanBoss2)];
  return allZombie[static_cast<std::size_t>(follower)];
}

void GridSpawner::SpawnChain(const std::function<const eng::Template&()>& kind,
                             eng::ObjectRef& last, bool child_sound) {
  eng::Random& random = engine().random();
  for (int j = 0; j < timesObject && !tempList.empty(); ++j) {
    nextTranform = random.Range(0, static_cast<int>(tempList.size()));
    const eng::Template& chosen = kind();
    // Copied out, since GrowFrom clears `tempList` before it looks for the next candidates.
    const int point = tempList[nextTranform];
    eng::GameObject* follower = SpawnAt(chosen, point);
    last = follower;
    // If the chain runs out of candidates first, this is not reached and `checkFinalObject` keeps
    // what it held, such as the leader.
    if (j == timesObject - 1) checkFinalObject = follower;
    if (child_sound) PlayChildSound();
    GrowFrom(point);
  }
}

void GridSpawner::GrowFrom(int point) {
  tempInt = point;
  // Emptied before the search, so no later follower can land on this point again.
  defaultThenTranform[tempInt].reset();
  tempList.clear();
  // Row 5 has no row after it, so from points 25 to 30 the chain turns back to row 4.
  if (InLastRow(tempInt)) {
    AddToListButMinus();
  } else {
    AddListToSpawm();
  }
}

eng::GameObject* GridSpawner::SpawnAt(const eng::Template& kind, int point) {
  return engine().Instantiate(kind, PointPosition(point), gameObject().rotation());
}

eng::Vec3 GridSpawner::PointPosition(int point) const {
  const eng::GameObject* grid = ThenTranform.get();
  // Without such a child the origin is returned, so a caller still gets a position.
  if (!grid || point < 0 || static_cast<std::size_t>(point) >= grid->childCount()) return {};
  return grid->Child(static_cast<std::size_t>(point)).position();
}

void GridSpawner::AddIfFree(int point) {
  // The bounds come first because the neighbour sums may fall outside the grid's numbers.
  if (point > 0 && static_cast<std::size_t>(point) < defaultThenTranform.size() &&
      defaultThenTranform[point])
    tempList.push_back(point);
}

void GridSpawner::AddListToSpawm() {
  // From point 8 the candidates are 7, 13, 9, 15 and 14, as far as they are free; from point 6, in
  // the last column, just 5, 11 and 12.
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

void GridSpawner::AddToListButMinus() {
  // From point 27 the candidates are 26, 20, 28, 22 and 21; from point 25, in the first column,
  // 26, 20 and 19.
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

void GridSpawner::RemoveToaDoAm() {
  KeepHalf(true);
}
void GridSpawner::RemoveToaDoDuong() {
  KeepHalf(false);
}

// Empties the points of the other half; a point at x = 0 belongs to both halves.
void GridSpawner::KeepHalf(bool keep_positive) {
  for (int n = 1; n <= kPoints && static_cast<std::size_t>(n) < defaultThenTranform.size(); ++n) {
    const float x = PointPosition(n).x;
    const bool other_half = keep_positive ? x < 0 : x > 0;
    if (other_half) {
      defaultThenTranform[n].reset();
    } else {
      // Appends without clearing, so `tempList` must be empty beforehand. The whole half is
      // listed, so the first follower of a huge boss may stand in any row of it.
      tempList.push_back(n);
    }
  }
}
