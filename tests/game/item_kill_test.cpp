// Lightning and the bomb through whole frames: what each kind leaves and scores, the bomb's
// screen-edge markers, and what both spare.
#include <map>
#include <string>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "play/check_heart.h"
#include "play/check_multi_touch.h"
#include "play/kill_count.h"
#include "play/score.h"
#include "support/play_fixture.h"

namespace {

using eng::GameObject;
using eng::Vec3;

class ItemKill : public tt_test::PlayFixture {
 protected:
  const CheckMultiTouch& Touch() {
    return *engine.FindWithTag(tags::kMultiTouch)->GetComponent<CheckMultiTouch>();
  }
  // A stand-in of `tag` worn as `worn` (a burrowed cap or ghost wears another tag).
  GameObject& Monster(std::string_view tag, std::string_view worn, Vec3 at) {
    GameObject& o = SpawnKind(tag, at);
    o.SetTag(worn);
    return o;
  }
  std::vector<std::string> CorpseNames() {
    std::vector<std::string> names;
    for (GameObject* c : Corpses()) names.push_back(c->name());
    return names;
  }
};

TEST_F(ItemKill, LightningStrikesAZombieAndADogTogether) {
  SpawnKind(tags::kZombie, {-2, 1, 0});
  SpawnKind(tags::kDog, {1.8f, 1.2f, 0});
  Frames(1);
  Score::score = 0;
  DropItem(tags::kLightingbtb, {0.7f, 1});
  EXPECT_EQ(Score::score, Touch().zombieScore + Touch().dogScore);
  EXPECT_EQ(CountTagged(tags::kZombie) + CountTagged(tags::kDog), 0);
  EXPECT_EQ(CorpseNames(),
            (std::vector<std::string>{"Zombie/corpse_lighting", "Dog/corpse_lighting"}));
  for (GameObject* corpse : Corpses()) EXPECT_FLOAT_EQ(corpse->rotation(), 0);
  EXPECT_EQ(CheckHeart::comboInt, 0);
  EXPECT_EQ(prefs.GetInt(keys::Object(keys::kZombiesKilled), 0), 0);  // no achievement
  EXPECT_EQ(KillCount::byKind,
            (std::map<std::string, int, std::less<>>{{"Dog", 1}, {"Zombie", 1}}));
}

// Every kind each item kills, the corpse it leaves (none for the huge boss) and its points.
TEST_F(ItemKill, BothItemsKillEveryKindWithItsCorpseAndPoints) {
  struct Case {
    std::string_view kind, worn;
    const char* lighting_corpse;
    const char* bomb_corpse;
    int CheckMultiTouch::*points;
  } cases[] = {
      {tags::kZombie, tags::kZombie, "Zombie/corpse_lighting", "Zombie/corpse",
       &CheckMultiTouch::zombieScore},
      {tags::kMotherChild, tags::kMotherChild, "MotherChild/corpse_lighting", "MotherChild/corpse",
       &CheckMultiTouch::motherScore},
      {tags::kCapYellow, tags::kCapYellow, "CapYellow/corpse_lighting", "CapYellow/corpse",
       &CheckMultiTouch::capScore},
      {tags::kCapYellow, tags::kCapYellowBurrowed, "CapYellow/corpse_lighting", "CapYellow/corpse",
       &CheckMultiTouch::capScore},
      {tags::kGhosts, tags::kGhosts, "Ghosts/corpse_lighting", "Ghosts/corpse",
       &CheckMultiTouch::ghostsScore},
      {tags::kGhosts, tags::kUntagged, "Ghosts/corpse_lighting", "Ghosts/corpse",
       &CheckMultiTouch::ghostsScore},
      {tags::kChildZombie, tags::kChildZombie, "ChildZombie/corpse_lighting", "ChildZombie/corpse",
       &CheckMultiTouch::childZombieScore},
      {tags::kHuge, tags::kHuge, nullptr, nullptr, &CheckMultiTouch::hugeScore},
  };
  for (const Case& c : cases) {
    for (std::string_view item : {tags::kLightingbtb, tags::kBombbtb}) {
      SCOPED_TRACE(std::string(c.worn) + " by " + std::string(item));
      prefs.SetInt(keys::kCountLighting, 3);  // enough for every case
      prefs.SetInt(keys::kCountBomb, 3);
      LoadPlayScene(scenes::kTimeMode);  // where a huge boss killed by a touch would drop a pickup
      const eng::ObjectRef monster = &Monster(c.kind, c.worn, {0.3f, 1, 0});
      Frames(1);
      Score::score = 0;
      DropItem(item, {0, 1});
      EXPECT_FALSE(monster);
      EXPECT_EQ(Score::score, Touch().*c.points);
      const char* corpse = item == tags::kLightingbtb ? c.lighting_corpse : c.bomb_corpse;
      EXPECT_EQ(CorpseNames(),
                corpse ? std::vector<std::string>{corpse} : std::vector<std::string>{});
      EXPECT_EQ(CountTagged(tags::kChild) + CountTagged(tags::kTime) + CountTagged(tags::kBrain),
                0);
      EXPECT_EQ(prefs.GetInt(keys::Object(keys::kHugeKilled), 0), 0);
    }
  }
}

// The child, pickups and bodies that are no ghost are left alone by both items.
TEST_F(ItemKill, BothItemsSpareTheChildAndWhatIsNoMonster) {
  for (std::string_view item : {tags::kLightingbtb, tags::kBombbtb}) {
    LoadPlayScene(scenes::kLevel);
    const eng::ObjectRef child = &SpawnKind(tags::kChild, {0.3f, 1, 0});
    const eng::ObjectRef pickup = &SpawnKind(tags::kTime, {-0.4f, 1, 0});
    const eng::ObjectRef other = &SpawnKind(tags::kUntagged, {0.6f, 1.2f, 0});
    Frames(1);
    Score::score = 0;
    DropItem(item, {0, 1});
    for (const eng::ObjectRef& spared : {child, pickup, other})
      EXPECT_TRUE(spared && !spared->removing()) << item;
    EXPECT_EQ(Score::score, 0) << item;
    EXPECT_EQ(CheckHeart::myheart, 0) << item;
  }
}

// Only monsters strictly between the markers just off the screen's edges: one at a marker's
// height, or beyond it, survives the blast.
TEST_F(ItemKill, BombSparesMonstersAtOrBeyondTheEdgeMarkers) {
  const float top = Touch().checkUp->position().y;
  const float bottom = Touch().checkDown->position().y;
  for (auto [drop, y, dies] : {std::tuple{4.5f, top, false},
                               {4.5f, top + 0.3f, false},
                               {4.5f, top - 0.05f, true},
                               {-4.5f, bottom, false},
                               {-4.5f, bottom - 0.3f, false},
                               {-4.5f, bottom + 0.05f, true}}) {
    prefs.SetInt(keys::kCountBomb, 3);
    LoadPlayScene(scenes::kLevel);
    SpawnKind(tags::kZombie, {0, y, 0}, {0.3f, 0.3f});
    Frames(1);
    DropItem(tags::kBombbtb, {0, drop});
    EXPECT_EQ(CountTagged(tags::kZombie), dies ? 0 : 1) << "zombie at " << y;
  }
}

// A monster that two items reach in one frame dies once: one corpse, one score.
TEST_F(ItemKill, MonsterStruckByTwoItemsInOneFrameDiesOnce) {
  SpawnKind(tags::kZombie, {0, 1, 0});
  Frames(1);
  Score::score = 0;
  PressWidget(tags::kLightingbtb, 1);
  PressWidget(tags::kBombbtb, 2);
  Frames(1);
  Drag({0, 1}, 1);
  Drag({0.2f, 1}, 2);
  Frames(1);
  Lift({0, 1}, 1);
  Lift({0.2f, 1}, 2);
  Frames(1);
  EXPECT_EQ(Score::score, Touch().zombieScore);
  EXPECT_EQ(Corpses().size(), 1u);
  EXPECT_EQ(KillCount::byKind.at("Zombie"), 1);
}

}  // namespace
