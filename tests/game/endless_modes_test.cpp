// The survival and time-rush spawners through whole frames: survival levels, their banner and
// their rises; the time-rush steps by the clock; boss and huge-boss waves in both; diagonal
// flags that never cross modes; seeded runs that repeat exactly.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/autoplayer.h"
#include "core/scene_names.h"
#include "core/shared_values.h"
#include "core/tags.h"
#include "monsters/dog_boss.h"
#include "monsters/zombie_movement.h"
#include "play/check_heart.h"
#include "play/monster_kinds.h"
#include "play/score.h"
#include "scenes/survival_scene.h"
#include "support/play_fixture.h"
#include "ui/ui_manager.h"
#include "waves/spawm_tranform_auto.h"
#include "waves/survival_manager.h"
#include "waves/timer_mode_manager.h"

namespace {

using eng::GameObject;

class EndlessModes : public tt_test::PlayFixture {
 protected:
  // The scene's spawner, found while its object is still active.
  template <class Spawner>
  Spawner& Load(std::string_view scene, std::uint64_t seed = 7) {
    engine.random().Seed(seed);
    LoadPlayScene(scene);
    return *engine.FindWithTag(scene)->GetComponent<Spawner>();
  }
  std::vector<GameObject*> Monsters() const {
    std::vector<GameObject*> all;
    for (std::string_view tag : FieldKindTags())
      for (GameObject* o : engine.FindAllWithTag(tag)) all.push_back(o);
    return all;
  }
  // Every monster goes, as a perfect player would have it, and the next frame runs.
  std::vector<GameObject*> NextWave() {
    for (GameObject* o : Monsters()) engine.RemoveNow(*o);
    Frames(1);
    return Monsters();
  }
  // The grid point a monster was placed on, or 0.
  static int PointOf(const GridSpawner& spawner, const GameObject& monster) {
    const GameObject& grid = *spawner.ThenTranform;
    for (std::size_t n = 1; n < grid.childCount(); ++n) {
      const eng::Vec3 p = grid.Child(n).position();
      if (std::abs(p.x - monster.position().x) < 1e-3f &&
          std::abs(p.y - monster.position().y) < 0.2f)
        return static_cast<int>(n);
    }
    return 0;
  }
  static std::set<std::string> Names(const std::vector<eng::Template>& templates) {
    std::set<std::string> names;
    for (const eng::Template& t : templates) names.insert(t.name());
    return names;
  }
  static int Count(const std::vector<GameObject*>& monsters, std::string_view tag) {
    return static_cast<int>(std::count_if(monsters.begin(), monsters.end(),
                                          [tag](GameObject* m) { return m->CompareTag(tag); }));
  }
  // Checks a huge-boss wave: the boss at point 2 or 5, every other monster on a free point of
  // the other half, none on the emptied leader point. False when the wave has no huge boss.
  static bool CheckHugeWave(const GridSpawner& spawner, const std::vector<GameObject*>& wave,
                            const std::string& huge_name) {
    // The leader comes first: a huge boss among the followers comes after it.
    const auto leader = std::find_if(wave.begin(), wave.end(), [&](GameObject* m) {
      return m->name() == huge_name && (PointOf(spawner, *m) == 2 || PointOf(spawner, *m) == 5);
    });
    if (leader == wave.end()) return false;
    GameObject* huge = *leader;
    std::set<int> points;
    for (GameObject* m : wave) {
      if (m == huge) continue;
      const int n = PointOf(spawner, *m);
      EXPECT_NE(n, spawner.tranformThen) << "a follower on the emptied leader point";
      EXPECT_LE(m->position().x * huge->position().x, 0) << "a follower on the huge boss's side";
      EXPECT_TRUE(points.insert(n).second) << "point " << n << " used twice";
    }
    return true;
  }
};

// Level 1: two waves of a leader and three or four followers, straight, no dogs, and bosses
// only of the first kind; then the level-up.
TEST_F(EndlessModes, SurvivalLevelOneIsTwoPlainWaves) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    auto& s = Load<SurvivalManager>(scenes::kSurvival, seed);
    std::set<std::string> allowed = Names(s.allZombie);
    allowed.insert(s.allBoss[0].name());
    for (int wave = 1; wave <= 2; ++wave) {
      const std::vector<GameObject*> monsters = wave == 1 ? Monsters() : NextWave();
      EXPECT_EQ(s.countWave, wave);
      EXPECT_GE(monsters.size(), 4u) << "seed " << seed;
      EXPECT_LE(monsters.size(), 5u) << "seed " << seed;
      EXPECT_EQ(Count(monsters, tags::kDog), 0);
      EXPECT_FALSE(SurvivalManager::isdirection);
      EXPECT_GE(s.speedGeneral, 2);
      EXPECT_LE(s.speedGeneral, 3);
      for (GameObject* m : monsters) EXPECT_TRUE(allowed.count(m->name())) << m->name();
    }
    EXPECT_TRUE(NextWave().empty());
    EXPECT_EQ(s.currentLevelSurvival, 2);
  }
}

// Survival's first boss, the only one of its first five levels, is the child zombie; the rest of
// the game's list keeps its order, the mother third and the huge boss last. A list without a
// child zombie is kept as it is.
TEST_F(EndlessModes, SurvivalBossesLeadWithTheChildZombie) {
  auto& s = Load<SurvivalManager>(scenes::kSurvival);
  std::vector<std::string> names;
  for (const eng::Template& boss : s.allBoss) names.push_back(boss.name());
  const std::vector<std::string> expected = {"ChildZombie", "CapYellow", "MotherChild",
                                             "Ghosts",      "CapRed",    "Huge"};
  EXPECT_EQ(names, expected);
  const std::vector<eng::Template> plain = {s.allBoss[1], s.allBoss[2], s.allBoss[5]};
  const std::vector<eng::Template> kept = SurvivalBosses(plain);
  ASSERT_EQ(kept.size(), plain.size());
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].name(), plain[i].name());
}

// The level rises only when the field is empty after its last wave; the banner then holds every
// wave back for 3 s, even on an empty field.
TEST_F(EndlessModes, SurvivalLevelUpWaitsForTheLastWaveThenTheBanner) {
  auto& s = Load<SurvivalManager>(scenes::kSurvival);
  NextWave();
  ASSERT_EQ(s.countWave, 2);
  std::vector<GameObject*> left = Monsters();
  for (std::size_t i = 1; i < left.size(); ++i) engine.RemoveNow(*left[i]);
  Frames(30);
  EXPECT_EQ(s.currentLevelSurvival, 1) << "one monster of the last wave is still there";
  EXPECT_FALSE(s.levelNext->activeSelf());
  engine.RemoveNow(*left[0]);
  Frames(1);
  EXPECT_EQ(s.currentLevelSurvival, 2);
  EXPECT_TRUE(s.levelNext->activeSelf());
  EXPECT_EQ(s.currentLevelNext->text(), "2");
  EXPECT_EQ(s.currenLevelTxt->text(), "level 2");
  EXPECT_EQ(s.countWave, 0);
  Seconds(SurvivalManager::kLevelUpSeconds - 0.1f);
  EXPECT_TRUE(Monsters().empty());
  EXPECT_TRUE(s.levelNext->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(s.levelNext->activeSelf());
  EXPECT_EQ(s.countWave, 1);
  EXPECT_FALSE(Monsters().empty());
  // A round lost while the banner shows takes the banner away.
  s.levelNext->SetActive(true);
  CheckHeart::myheart = CheckHeart::kHearts;
  Frames(1);
  EXPECT_FALSE(s.levelNext->activeSelf());
}

// Entering each multiple of 3 raises the bounds once, however many frames the level lasts; the
// boss range is half the level, never more than the bosses there are.
TEST_F(EndlessModes, SurvivalRisesOnceOnEachThirdLevel) {
  auto& s = Load<SurvivalManager>(scenes::kSurvival);
  struct Case {
    int level, minspeed, maxspeed, waves, minZombie, maxZombie, bosses;
  } cases[] = {{3, 3, 5, 3, 4, 6, 1}, {5, 3, 5, 3, 4, 6, 1},  {6, 4, 6, 4, 5, 7, 3},
               {9, 5, 7, 5, 6, 8, 4}, {12, 6, 8, 6, 7, 9, 6}, {15, 7, 9, 7, 8, 10, 6}};
  for (const Case& c : cases) {
    while (s.currentLevelSurvival < c.level) {
      s.currentLevelSurvival += 1;
      Frames(5);  // the first wave is still on its way down: the game itself levels nothing
    }
    EXPECT_EQ(s.minspeed, c.minspeed) << "level " << c.level;
    EXPECT_EQ(s.maxspeed, c.maxspeed) << "level " << c.level;
    EXPECT_EQ(s.maxWave, c.waves) << "level " << c.level;
    EXPECT_EQ(s.minZombie, c.minZombie) << "level " << c.level;
    EXPECT_EQ(s.maxZombie, c.maxZombie) << "level " << c.level;
    EXPECT_EQ(s.chiSoLevel, c.bosses) << "level " << c.level;
  }
  EXPECT_EQ(s.chiSoLevel, static_cast<int>(s.allBoss.size())) << "never past the last boss";
}

// From level 3 some waves are all dogs and some walk diagonally.
TEST_F(EndlessModes, SurvivalDogAndDiagonalWavesFromLevelThree) {
  auto& s = Load<SurvivalManager>(scenes::kSurvival);
  s.currentLevelSurvival = 3;
  Frames(1);
  s.maxWave = 1000;
  int dog_waves = 0, diagonal_waves = 0;
  for (int wave = 0; wave < 80; ++wave) {
    const std::vector<GameObject*> monsters = NextWave();
    const int dogs = Count(monsters, tags::kDog);
    if (dogs > 0) {
      ++dog_waves;
      EXPECT_EQ(dogs, static_cast<int>(monsters.size()));
    }
    diagonal_waves += SurvivalManager::isdirection;
  }
  EXPECT_GT(dog_waves, 3);
  EXPECT_GT(diagonal_waves, 8);
}

// From level 12 a wave can be led by the huge boss: never diagonal, its followers on the other
// half and never on the emptied leader point. A wave whose boss draw is 3 has no boss followers.
TEST_F(EndlessModes, SurvivalHugeBossWavesFromLevelTwelve) {
  int huge_waves = 0, no_boss_waves = 0;
  for (std::uint64_t seed : {3, 4}) {
    auto& s = Load<SurvivalManager>(scenes::kSurvival, seed);
    const std::string huge = s.allBoss[SurvivalManager::kHugeBoss].name();
    const std::set<std::string> plain = Names(s.allZombie);
    s.currentLevelSurvival = 12;
    Frames(1);
    s.maxWave = 1000;
    for (int wave = 0; wave < 60; ++wave) {
      const std::vector<GameObject*> monsters = NextWave();
      if (s.randomInstanBoss == SurvivalManager::kHugeBoss) {
        EXPECT_TRUE(CheckHugeWave(s, monsters, huge));
        EXPECT_FALSE(SurvivalManager::isdirection);
        ++huge_waves;
      } else if (s.randomInstanBoss == 3 && s.randomDog != 0) {
        for (GameObject* m : monsters) EXPECT_TRUE(plain.count(m->name())) << m->name();
        ++no_boss_waves;
      }
    }
  }
  EXPECT_GE(huge_waves, 4);
  EXPECT_GE(no_boss_waves, 4);
}

// Before 60 s: no huge boss, and a boss follower is always the first kind; dog waves come from
// the start.
TEST_F(EndlessModes, TimeRushBeforeSixtySecondsOnlyTheFirstBoss) {
  auto& t = Load<TimerModeManager>(scenes::kTimeMode);
  std::set<std::string> allowed = Names(t.allZombie);
  allowed.insert(t.allBoss[0].name());
  int dog_waves = 0, boss_followers = 0;
  for (int wave = 0; wave < 80; ++wave) {
    const std::vector<GameObject*> monsters = NextWave();
    ASSERT_GT(CheckHeart::timerDefault, 60);
    dog_waves += Count(monsters, tags::kDog) > 0;
    for (GameObject* m : monsters) {
      if (m->CompareTag(tags::kDog)) continue;
      EXPECT_TRUE(allowed.count(m->name())) << m->name();
      boss_followers += m->name() == t.allBoss[0].name();
    }
  }
  EXPECT_GT(dog_waves, 5);
  EXPECT_GT(boss_followers, 5);
}

// The clock sets the steps whenever it shows 60, 40, 30 or 10 s; between them nothing changes,
// and from 10 s every wave walks at 6.
TEST_F(EndlessModes, TimeRushStepsByTheClock) {
  auto& t = Load<TimerModeManager>(scenes::kTimeMode);
  struct Case {
    int seconds, minspeed, maxspeed, bosses;
  } cases[] = {{61, 2, 5, 0}, {60, 3, 5, 2}, {41, 3, 5, 2}, {40, 3, 5, 4},
               {30, 4, 6, 5}, {11, 4, 6, 5}, {10, 6, 7, 5}, {3, 6, 7, 5}};
  for (const Case& c : cases) {
    CheckHeart::timerDefault = c.seconds;
    Frames(1);
    EXPECT_EQ(t.minspeed, c.minspeed) << c.seconds << " s";
    EXPECT_EQ(t.maxspeed, c.maxspeed) << c.seconds << " s";
    EXPECT_EQ(t.chiSoBoss, c.bosses) << c.seconds << " s";
  }
  for (int wave = 0; wave < 10; ++wave) {
    NextWave();
    EXPECT_EQ(t.speedGeneral, 6);
  }
}

// A time pickup at 58 s lifts the clock to 63; on its way down it shows 60 again and the step
// is set again.
TEST_F(EndlessModes, TimeRushPickupLiftsTheClockThroughSixtyAgain) {
  auto& t = Load<TimerModeManager>(scenes::kTimeMode);
  CheckHeart::timerDefault = 60;
  Frames(1);
  CheckHeart::timerDefault = 58;
  SpawnKind(tags::kTime, {0, 1, 0});  // far below the wave that has just come in at the top
  Tap({0, 1});
  ASSERT_EQ(CheckHeart::timerDefault, 63);
  t.minspeed = 2;  // put right only if the step is set again
  for (int i = 0; CheckHeart::timerDefault > 60 && i < 5 * 60; ++i) Frames(1);
  Frames(1);
  EXPECT_EQ(CheckHeart::timerDefault, 60);
  EXPECT_EQ(t.minspeed, 3);
  EXPECT_EQ(t.chiSoBoss, 2);
}

// A follower's boss draw of 4 (the huge boss's entry) gives the boss at entry 3; a wave draw of
// 4 brings the huge boss itself at point 2 or 5.
TEST_F(EndlessModes, TimeRushHugeBossLeadsButNeverFollows) {
  auto& t = Load<TimerModeManager>(scenes::kTimeMode);
  CheckHeart::timerDefault = 30;
  Frames(1);
  for (GameObject* m : Monsters()) engine.RemoveNow(*m);
  // kind, direction, dog, speed, wave boss, leader point; four followers (the fewest at this
  // clock), their kind; per follower: point, boss test, and the huge boss's index.
  engine.random().ScriptInts({0, 1, 1, 4, 0, 3, 4, 0});
  for (int follower = 0; follower < 4; ++follower) engine.random().ScriptInts({0, 1, 4});
  Frames(1);
  std::vector<GameObject*> wave = Monsters();
  ASSERT_EQ(wave.size(), 5u);
  EXPECT_EQ(t.randomInstanBoss2, 3);
  EXPECT_EQ(Count(wave, tags::kHuge), 0);
  EXPECT_EQ(t.tempObject->name(), t.allBoss[3].name());

  const std::string huge = t.allBoss[TimerModeManager::kHugeBoss].name();
  EXPECT_EQ(huge, "Huge");
  int huge_waves = 0;
  for (int i = 0; i < 60; ++i) {
    wave = NextWave();
    if (t.randomInstanBoss != TimerModeManager::kHugeBoss) {
      EXPECT_EQ(Count(wave, tags::kHuge), 0) << "the huge boss as a follower";
      continue;
    }
    ++huge_waves;
    EXPECT_TRUE(CheckHugeWave(t, wave, huge));
    EXPECT_EQ(Count(wave, tags::kHuge), 1);
  }
  EXPECT_GE(huge_waves, 3);
}

// A diagonal flag left raised by one mode never bends the waves of the next scene: every
// zombie of its first wave walks straight down.
TEST_F(EndlessModes, DiagonalFlagsNeverCrossModes) {
  UIManager::level = 1;
  for (std::string_view scene : {scenes::kLevel, scenes::kSurvival, scenes::kTimeMode}) {
    SpawmTranformAuto::isdirection = SurvivalManager::isdirection = TimerModeManager::isdirection =
        true;
    LoadPlayScene(scene);
    CloseHoldingDialog();
    Frames(2);        // the first wave's zombies have chosen their way
    int walkers = 0;  // a first wave may be the dogs'
    for (GameObject* m : engine.FindAllWithTag(tags::kZombie)) {
      EXPECT_EQ(m->GetComponent<ZombieMovement>()->direction, (eng::Vec3{0, 1, 0})) << scene;
      ++walkers;
    }
    for (GameObject* m : engine.FindAllWithTag(tags::kDog)) {
      EXPECT_EQ(m->GetComponent<DogBOSS>()->direction, (eng::Vec3{0, -1, 0})) << scene;
      ++walkers;
    }
    EXPECT_GT(walkers, 0) << scene;
  }
}

// The same seed and the same touches (the autoplayer's) give the same waves, score and field
// at a fixed frame; another seed does not.
TEST_F(EndlessModes, SeededRunsRepeatExactly) {
  struct Run {
    std::vector<int> waves;    // monsters on the field each time a wave starts
    std::vector<float> field;  // where every monster stands at the end
    int score = 0, hearts = 0, clock = 0;
    bool operator==(const Run&) const = default;
  };
  auto play = [this](std::string_view scene, std::uint64_t seed) {
    ResetSharedValues();
    prefs = {};
    engine.random().Seed(seed);
    LoadPlayScene(scene);
    const auto& spawner = *engine.FindWithTag(scene)->GetComponent<GridSpawner>();
    app::Autoplayer player;
    Run run;
    for (int frame = 0, waves = spawner.countWave; frame < 60 * 60; ++frame) {
      player.Play(engine);
      Frames(1);
      if (spawner.countWave > waves) run.waves.push_back(static_cast<int>(Monsters().size()));
      waves = spawner.countWave;
    }
    for (GameObject* m : Monsters())
      run.field.insert(run.field.end(), {m->position().x, m->position().y});
    run.score = Score::score;
    run.hearts = CheckHeart::myheart;
    run.clock = CheckHeart::timerDefault;
    return run;
  };
  for (std::string_view scene : {scenes::kSurvival, scenes::kTimeMode}) {
    const Run first = play(scene, 11);
    EXPECT_GT(first.waves.size(), 5u) << scene;
    EXPECT_GT(first.score, 1000) << scene;
    EXPECT_TRUE(first == play(scene, 11)) << scene;
    EXPECT_FALSE(first == play(scene, 12)) << scene;
  }
}

}  // namespace
