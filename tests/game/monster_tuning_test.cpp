// The monster tuning file: the shipped one reads, a number outside its range is moved in with a
// warning, and a value the game cannot use refuses the file.
#include "scenes/monster_tuning.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "common/disk_files.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

std::string Shipped() {
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  return resources.LoadText("monsters.json").value_or("");
}

TEST(MonsterTuning, ShippedFileReads) {
  eng::LogCapture log;
  EXPECT_TRUE(templates::ParseMonsterTuning(Shipped()));
  EXPECT_TRUE(log.lines().empty());
}

std::string Replaced(const std::string& text, const char* pattern, const char* replacement) {
  return std::regex_replace(text, std::regex(pattern), replacement,
                            std::regex_constants::format_first_only);
}

// A number outside the range that keeps a round playable is moved to the nearer end, with one
// warning naming the value, its range and what is used.
TEST(MonsterTuning, NumbersOutsideTheirRangesAreMovedIn) {
  struct Case {
    const char* pattern;  // the first match in the shipped file is replaced
    const char* replacement;
    const char* warning;
  } cases[] = {
      {R"("speed": [-0-9.]+)", R"("speed": 1e20)",
       R"("zombies[0].speed" 1e+20 is outside 0.5 to 8; 8 is used)"},
      {R"("speed": [-0-9.]+)", R"("speed": -3)", R"("zombies[0].speed" -3 is outside 0.5 to 8)"},
      {R"("pos": [-0-9.]+)", R"("pos": 1e4)", R"("zombies[0].pos" 10000 is outside -10 to -5.5)"},
      {R"("posX": [-0-9.]+)", R"("posX": 1e4)", R"("zombies[0].posX" 10000 is outside 3 to 10)"},
      {R"("posY": [-0-9.]+)", R"("posY": 1e4)", R"("zombies[0].posY" 10000 is outside 10 to 30)"},
      {R"("holdSeconds": [0-9.]+)", R"("holdSeconds": -1)",
       R"("huge.holdSeconds" -1 is outside 0.1 to 5; 0.1 is used)"},
      {R"("holdSeconds": [0-9.]+)", R"("holdSeconds": 10000)", R"("huge.holdSeconds" 10000)"},
      {R"("hugeScore": [0-9]+)", R"("hugeScore": 1e10)", R"("huge.hugeScore" 10000000000)"},
      {R"("zombie": [0-9]+)", R"("zombie": 2147483648)", R"("touchPoints.zombie" 2147483648)"},
      {R"("corpseSeconds": [0-9.]+)", R"("corpseSeconds": 0)", R"("corpseSeconds" 0)"},
      {R"("dirCheo": \[[^\]]*\])", R"("dirCheo": [0.8, 0.6, 0])",
       R"("dog.dirCheo[1]" 0.6 is outside -2 to -0.2)"},
      {R"("timerDelay": [0-9.]+)", R"("timerDelay": 1e9)", R"("caps[0].timerDelay" 1000000000)"},
      {R"("minValue": [-0-9]+)", R"("minValue": -50)", R"("caps[0].minValue" -50)"},
      {R"("speed": [0-9]+, "pos": -6.5, "posX": 3.6, "posY": 14.5 },\s*"childZombie")",
       R"("speed": 0.5, "pos": -6.5, "posX": 3.6, "posY": 14.5 }, "childZombie")",
       R"("child.speed" 0.5 is outside 1 to 8; 1 is used)"},
      {R"("drops": \[[^\]]*\])", R"("drops": ["Brain", "Zombie\u001b"])",
       R"("huge.drops" names "Zombie\x1b", not "Brain" or "Time"; it is left out)"},
  };
  const std::string shipped = Shipped();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replacement);
    const std::string changed = Replaced(shipped, c.pattern, c.replacement);
    ASSERT_NE(changed, shipped);
    eng::LogCapture log;
    EXPECT_TRUE(templates::ParseMonsterTuning(changed));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(c.warning)) << log.lines()[0];
  }
}

// What the game cannot use at all (a fraction where a count goes, art outside the art folder)
// refuses the file with one error line naming the value.
TEST(MonsterTuning, ValuesTheGameCannotUseRefuseTheFile) {
  struct Case {
    const char* pattern;
    const char* replacement;
    const char* named;  // in the error line
  } cases[] = {
      {R"("zombie": [0-9]+)", R"("zombie": 2.5)", "touchPoints.zombie"},
      {R"("minValue": [-0-9]+)", R"("minValue": 0.5)", "caps[0].minValue"},
      {R"("dirCheo": \[[^\]]*\])", R"("dirCheo": [1, 0])", "dog.dirCheo"},
      {R"("art": "dog")", R"("art": "../../etc/dog")", "dog.art"},
      {R"("art": "dog")", R"("art": "/tmp/dog")", "dog.art"},
      {R"("art": "dog")", R"("art": "")", "dog.art"},
  };
  const std::string shipped = Shipped();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replacement);
    const std::string broken = Replaced(shipped, c.pattern, c.replacement);
    ASSERT_NE(broken, shipped);
    eng::LogCapture log;
    EXPECT_FALSE(templates::ParseMonsterTuning(broken));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(std::string(c.named) + "\"")) << log.lines()[0];
  }
}

}  // namespace
