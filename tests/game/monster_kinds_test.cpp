// The table of monster kinds: the points the shipped data gives each kind reach the touch
// handler, and a touch applies a kind's effects in its own order.
#include "play/monster_kinds.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "common/disk_files.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/resources.h"
#include "play/check_multi_touch.h"
#include "support/play_fixture.h"

namespace {

class KindTable : public tt_test::PlayFixture {
 protected:
  const CheckMultiTouch& handler() {
    return *engine.FindWithTag(tags::kMultiTouch)->GetComponent<CheckMultiTouch>();
  }
};

// The numbers under "touchPoints" in the shipped monsters.json, read apart from the game's
// reader.
std::map<std::string, int> ShippedTouchPoints() {
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  const std::string text = resources.LoadText("monsters.json").value_or("");
  std::smatch block;
  EXPECT_TRUE(std::regex_search(text, block, std::regex(R"("touchPoints"\s*:\s*\{([^}]*)\})")));
  const std::string inside = block[1];
  std::map<std::string, int> out;
  const std::regex entry(R"re("(\w+)"\s*:\s*(\d+))re");
  for (auto it = std::sregex_iterator(inside.begin(), inside.end(), entry);
       it != std::sregex_iterator(); ++it)
    out[(*it)[1]] = std::stoi((*it)[2]);
  return out;
}

TEST_F(KindTable, EveryKindScoresWhatTheShippedDataGivesIt) {
  const std::map<std::string, int> shipped = ShippedTouchPoints();
  ASSERT_FALSE(shipped.empty());
  std::map<std::string, int> used;
  for (const MonsterKind& kind : MonsterKinds()) {
    if (kind.points.empty()) {
      EXPECT_EQ(kind.score, nullptr) << kind.tag;
      continue;
    }
    const auto it = shipped.find(std::string(kind.points));
    ASSERT_NE(it, shipped.end()) << kind.tag << " scores \"" << kind.points << "\"";
    ASSERT_NE(kind.score, nullptr) << kind.tag;
    EXPECT_EQ(handler().*kind.score, it->second) << kind.tag;
    used.insert(*it);
  }
  EXPECT_EQ(used, shipped) << "every number under \"touchPoints\" belongs to a kind";
}

// The kill sound and the corpse's turn are both drawn; each kind draws them in its order.
TEST_F(KindTable, ATouchDrawsTheKillSoundAndTheCorpseInTheKindsOrder) {
  struct Case {
    std::string_view tag;
    bool soundFirst;
  } cases[] = {
      {tags::kZombie, true},  {tags::kDog, true},          {tags::kCapYellow, false},
      {tags::kGhosts, false}, {tags::kMotherChild, false}, {tags::kChildZombie, true},
  };
  constexpr int kSound = 2;  // "kill3"
  constexpr int kTurn = 90;
  for (const Case& c : cases) {
    LoadPlayScene(scenes::kLevel);
    SpawnKind(c.tag, {0, 0, 0});
    Frames(1);
    audio.played.clear();
    if (c.soundFirst) {
      engine.random().ScriptInts({kSound, kTurn});
    } else {
      engine.random().ScriptInts({kTurn, kSound});
    }
    Tap({0, 0});
    ASSERT_EQ(Corpses().size(), 1u) << c.tag;
    EXPECT_FLOAT_EQ(Corpses()[0]->rotation(), kTurn) << c.tag;
    EXPECT_EQ(audio.played, std::vector<std::string>{"kill3"}) << c.tag;
  }
}

}  // namespace
