// The level spawner through whole frames: when waves start, how the chain grows over the grid,
// dog, boss, huge-boss and final waves, and seeded runs of shipped levels.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/clip_lengths.h"
#include "common/disk_files.h"
#include "core/scene_names.h"
#include "core/shared_values.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/slider.h"
#include "play/check_heart.h"
#include "play/monster_kinds.h"
#include "scenes/game_scenes.h"
#include "support/holding_dialog.h"
#include "ui/ui_manager.h"
#include "waves/level_manager.h"
#include "waves/spawm_tranform_auto.h"

namespace {

using eng::GameObject;

// The shipped data, with level texts that a test may replace.
class TestResources : public eng::Resources {
 public:
  std::optional<std::string> LoadText(std::string_view path) override {
    if (auto it = levels.find(std::string(path)); it != levels.end()) return it->second;
    return disk_.LoadText(path);
  }
  std::map<std::string, std::string> levels;

 private:
  app::DiskFiles files_;
  eng::FolderResources disk_{files_, TT_DATA_DIR};
};

class Spawner : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  Spawner() { ResetSharedValues(); }

  // Plays `level` (its shipped file unless `text` replaces it) up to its first wave.
  void Play(int level, const std::string& text = "", std::uint64_t seed = 3) {
    UIManager::level = level;
    if (!text.empty()) resources.levels["levels/" + std::to_string(level)] = text;
    engine = std::make_unique<eng::Engine>(eng::EngineServices{.prefs = nullptr,
                                                               .audio = nullptr,
                                                               .device = nullptr,
                                                               .resources = &resources,
                                                               .seed = seed});
    RegisterGameScenes(*engine);
    app::TellClipLengths(engine->audio());
    engine->LoadScene(std::string(scenes::kLevel));
    tt_test::CloseHoldingDialog(*engine, kFrame);
    spawner_ = engine->FindWithTag(tags::kReSpawm)->GetComponent<SpawmTranformAuto>();
    Frame();
  }
  void Frame() { engine->RunFrame(kFrame); }
  // Found once: the round controller switches the spawner off when the level is cleared.
  SpawmTranformAuto& spawner() { return *spawner_; }
  LevelManager& level() { return *spawner().levelManager; }
  std::vector<GameObject*> Monsters() {
    std::vector<GameObject*> all;
    for (std::string_view tag : FieldKindTags())
      for (GameObject* o : engine->FindAllWithTag(tag)) all.push_back(o);
    return all;
  }
  // Removes every monster, as a perfect player would, and lets the next wave come.
  std::vector<GameObject*> NextWave() {
    for (GameObject* o : Monsters()) engine->RemoveNow(*o);
    Frame();
    return Monsters();
  }
  // The grid point a monster was placed on, or 0.
  int PointOf(const GameObject& monster) {
    const GameObject& grid = *spawner().ThenTranform;
    for (std::size_t n = 1; n < grid.childCount(); ++n) {
      const eng::Vec3 p = grid.Child(n).position();
      if (std::abs(p.x - monster.position().x) < 1e-3f &&
          std::abs(p.y - monster.position().y) < 0.2f)
        return static_cast<int>(n);
    }
    return 0;
  }

  TestResources resources;
  std::unique_ptr<eng::Engine> engine;
  eng::Ref<SpawmTranformAuto> spawner_;
};

std::string LevelText(int waves, int min_zombie, int max_zombie, int limit_boss = 0,
                      int min_dir = 1, int max_dir = 2) {
  return "TimesWave/ " + std::to_string(waves) + "\nMinZombie/ " + std::to_string(min_zombie) +
         "\nMaxZombie/ " + std::to_string(max_zombie) +
         "\nMinSpeed/ 1\nMaxSpeed/ 2\nMinDirection/ " + std::to_string(min_dir) +
         "\nMaxDirection/ " + std::to_string(max_dir) + "\nLimitRandomBoss/ " +
         std::to_string(limit_boss) + "\n";
}

TEST_F(Spawner, WavesStartOnlyOnAnEmptyField) {
  Play(2, LevelText(3, 0, 1));
  ASSERT_EQ(Monsters().size(), 1u);  // the leader alone
  EXPECT_EQ(spawner().countWave, 1);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(spawner().countWave, 1);
  engine->RemoveNow(*Monsters()[0]);
  Frame();
  EXPECT_EQ(spawner().countWave, 2);
  // A child still on the field holds the next wave back.
  GameObject& child = engine->CreateObject("Child");
  child.SetTag(tags::kChild);
  for (GameObject* o : Monsters())
    if (!o->CompareTag(tags::kChild)) engine->RemoveNow(*o);
  Frame();
  EXPECT_EQ(spawner().countWave, 2);
  engine->RemoveNow(child);
  Frame();
  EXPECT_EQ(spawner().countWave, 3);
  EXPECT_EQ(NextWave().size(), 0u);  // all waves done
  EXPECT_EQ(spawner().countWave, 3);
}

TEST_F(Spawner, WaveBarCountsWavesOutOfTheLevelsWaves) {
  Play(2, LevelText(4, 0, 1));
  const eng::Slider& bar = *spawner().waveSlider->GetComponent<eng::Slider>();
  EXPECT_EQ(bar.maxValue(), 4);
  EXPECT_EQ(bar.value(), 1);
  NextWave();
  EXPECT_EQ(bar.value(), 2);
}

// The wave cue's delayed stop is for the cue it came with: a wave that starts a second later
// plays its own cue out, and the earlier stop does not cut it.
TEST_F(Spawner, ADelayedStopLeavesALaterCuePlaying) {
  Play(2, LevelText(3, 0, 1));
  eng::AudioSource& cue = *spawner().audiSour;
  ASSERT_TRUE(cue.isPlaying());
  for (int i = 0; i < 60; ++i) Frame();
  NextWave();
  ASSERT_EQ(spawner().countWave, 2);
  const std::uint64_t second = cue.voice();
  for (int i = 0; i < 60 * 2; ++i) Frame();  // past the first cue's stop, 2.7 s after it
  EXPECT_EQ(cue.voice(), second);
  const auto& heard = dynamic_cast<eng::RecordingAudio&>(engine->audio().backend());
  EXPECT_EQ(heard.stops, 1) << "only the first cue, when the second took its source";
}

// However long the chain, it stays on the grid, never uses a point twice, and starts in row 1.
TEST_F(Spawner, ChainStaysOnTheGridWithoutReusingAPoint) {
  for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Play(2, LevelText(6, 40, 41), seed);
    for (int wave = 0; wave < 6; ++wave) {
      std::vector<GameObject*> monsters = wave == 0 ? Monsters() : NextWave();
      std::set<int> points;
      for (GameObject* m : monsters) {
        const int n = PointOf(*m);
        ASSERT_GE(n, 1) << "seed " << seed;
        EXPECT_TRUE(points.insert(n).second) << "point " << n << " used twice, seed " << seed;
      }
      EXPECT_GE(spawner().tranformThen, 1);
      EXPECT_LE(spawner().tranformThen, 6);
      EXPECT_TRUE(points.count(spawner().tranformThen));
    }
  }
}

TEST_F(Spawner, CandidatesAroundAPoint) {
  Play(2, LevelText(1, 0, 1));
  SpawmTranformAuto& s = spawner();
  auto with_all_points_free = [&] {
    s.defaultThenTranform.clear();
    for (std::size_t i = 0; i < s.ThenTranform->childCount(); ++i)
      s.defaultThenTranform.emplace_back(&s.ThenTranform->Child(i));
    s.defaultThenTranform[0].reset();
    s.tempList.clear();
  };
  // The row of the point decides where its neighbours are looked for.
  const std::pair<int, std::vector<int>> cases[] = {
      {1, {2, 8, 7}},    // first column: nothing to the left
      {6, {5, 11, 12}},  // sixth column: nothing to the right
      {9, {8, 14, 10, 16, 15}},
      {24, {23, 29, 30}},          // row 4 still looks ahead
      {27, {26, 20, 28, 22, 21}},  // row 5 looks back into row 4
      {25, {26, 20, 19}},
  };
  for (const auto& [point, candidates] : cases) {
    with_all_points_free();
    s.GrowFrom(point);
    EXPECT_EQ(s.tempList, candidates) << "around " << point;
  }
  with_all_points_free();
  s.defaultThenTranform[8].reset();  // taken points are never candidates
  s.tempInt = 1;
  s.AddListToSpawm();
  EXPECT_EQ(s.tempList, (std::vector<int>{2, 7}));
}

TEST_F(Spawner, DogWavesAreAllDogsAndNoneBeforeLevelSix) {
  for (int lvl : {3, 5, 6, 9}) {
    Play(lvl, LevelText(60, 3, 4));
    int dog_waves = 0;
    for (int wave = 0; wave < 60; ++wave) {
      std::vector<GameObject*> monsters = wave == 0 ? Monsters() : NextWave();
      int dogs = 0;
      for (GameObject* m : monsters) dogs += m->CompareTag(tags::kDog);
      if (dogs == 0) continue;
      ++dog_waves;
      EXPECT_EQ(dogs, static_cast<int>(monsters.size())) << "level " << lvl << " wave " << wave;
    }
    if (lvl < 6) {
      EXPECT_EQ(dog_waves, 0);
    } else {
      EXPECT_GT(dog_waves, 3);
    }
  }
}

TEST_F(Spawner, FinalWaveRaisesTheBoundsOncePerPlay) {
  for (int play = 0; play < 2; ++play) {
    Play(2, LevelText(2, 0, 1));
    EXPECT_FALSE(spawner().finalWaved);
    EXPECT_FALSE(spawner().finalWave->activeSelf());
    std::vector<GameObject*> last = NextWave();
    EXPECT_TRUE(spawner().finalWaved);
    EXPECT_TRUE(spawner().finalWave->activeSelf());
    EXPECT_EQ(level().minZombieInt, 3);
    EXPECT_EQ(level().maxZombieInt, 4);
    EXPECT_EQ(level().minSpeedInt, 2);
    EXPECT_EQ(spawner().speedGeneral, 2);
    EXPECT_EQ(last.size(), 4u);  // the leader and three followers
  }
}

TEST_F(Spawner, BossRangeByLevel) {
  const std::pair<int, int> cases[] = {{1, 0},  {2, 0},  {3, 1},  {5, 1},  {6, 2},  {11, 3},
                                       {14, 4}, {17, 5}, {18, 6}, {20, 6}, {21, 6}, {80, 6}};
  for (auto [lvl, range] : cases) {
    Play(lvl, LevelText(1, 0, 1));
    EXPECT_EQ(spawner().chiSoLevel, range) << "level " << lvl;
  }
}

// Levels 30 to 69 mix children in; the list is built afresh on every load of the scene.
TEST_F(Spawner, ChildrenJoinTheKindsFromLevelThirty) {
  const std::pair<int, std::size_t> cases[] = {{29, 3}, {30, 4},  {45, 7},
                                               {55, 9}, {69, 11}, {70, 3}};
  for (auto [lvl, kinds] : cases) {
    for (int load = 0; load < 2; ++load) {
      Play(lvl, LevelText(1, 0, 1));
      EXPECT_EQ(spawner().allZombie.size(), kinds) << "level " << lvl;
    }
  }
}

// A huge-boss wave: the boss at point 2 or 5, followers only on the other half, never on the
// emptied leader point, and never diagonal.
TEST_F(Spawner, HugeBossWavesKeepTheOtherHalf) {
  int huge_waves = 0;
  for (std::uint64_t seed = 1; seed <= 12 && huge_waves < 4; ++seed) {
    Play(19, LevelText(40, 6, 7, 0, 0, 1), seed);  // every wave diagonal unless huge
    for (int wave = 0; wave < 40; ++wave) {
      std::vector<GameObject*> monsters = wave == 0 ? Monsters() : NextWave();
      GameObject* huge = nullptr;
      for (GameObject* m : monsters)
        if (m->CompareTag(tags::kHuge)) huge = m;
      if (!huge) {
        EXPECT_TRUE(SpawmTranformAuto::isdirection);
        continue;
      }
      ++huge_waves;
      EXPECT_FALSE(SpawmTranformAuto::isdirection);
      const float side = huge->position().x;
      for (GameObject* m : monsters) {
        if (m == huge) continue;
        EXPECT_LE(m->position().x * side, 0) << "follower on the huge boss's side";
        EXPECT_NE(PointOf(*m), spawner().tranformThen);
      }
    }
  }
  EXPECT_GE(huge_waves, 1);
}

// Shipped levels played by a perfect player to the end: deterministic by seed.
TEST_F(Spawner, SeededRunsOfShippedLevelsReachTheirFinalWave) {
  for (int lvl : {1, 18, 60}) {
    std::vector<std::size_t> sizes[2];
    for (int run = 0; run < 2; ++run) {
      Play(lvl, "", 42);
      const int waves = level().timesWaveInt;
      sizes[run].push_back(Monsters().size());
      while (!spawner().finalWaved) {
        sizes[run].push_back(NextWave().size());
        ASSERT_LE(sizes[run].size(), 100u);
      }
      EXPECT_EQ(spawner().countWave, waves) << "level " << lvl;
      EXPECT_TRUE(NextWave().empty());
    }
    EXPECT_EQ(sizes[0], sizes[1]) << "level " << lvl;
  }
}

// A tuning file the game cannot read leaves no monster to send: the round ends at once, lost,
// instead of waiting for ever.
TEST_F(Spawner, NoMonstersEndTheRoundAtOnce) {
  resources.levels["monsters.json"] = "{}";
  eng::LogCapture log;
  Play(2, LevelText(3, 0, 1));
  EXPECT_EQ(CheckHeart::myheart, CheckHeart::kHearts);
  EXPECT_TRUE(log.Contains("no monsters to send (see monsters.json); the round ends at once"));
}

}  // namespace
