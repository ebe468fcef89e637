// The monster tuning file: the shipped one reads, and a value the game cannot use (a number
// beyond any sane tuning, a fraction where a count goes, art outside the art folder) refuses the
// file with one error line naming the value.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "common/disk_files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "scenes/monster_tuning.h"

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

TEST(MonsterTuning, ValuesTheGameCannotUseRefuseTheFile) {
  struct Case {
    const char* pattern;  // the first match in the shipped file is replaced
    const char* replacement;
    const char* named;  // in the error line
  } cases[] = {
      {R"("speed": [-0-9.]+)", R"("speed": 1e20)", "speed"},
      {R"("speed": [-0-9.]+)", R"("speed": -1e300)", "speed"},
      {R"("hugeScore": [0-9]+)", R"("hugeScore": 1e10)", "huge.hugeScore"},
      {R"("zombie": [0-9]+)", R"("zombie": 2.5)", "touchPoints.zombie"},
      {R"("zombie": [0-9]+)", R"("zombie": 2147483648)", "touchPoints.zombie"},
      {R"("corpseSeconds": [0-9.]+)", R"("corpseSeconds": 10001)", "corpseSeconds"},
      {R"("dirCheo": \[[^\]]*\])", R"("dirCheo": [1e30, 0, 0])", "dog.dirCheo"},
      {R"("art": "dog")", R"("art": "../../etc/dog")", "dog.art"},
      {R"("art": "dog")", R"("art": "/tmp/dog")", "dog.art"},
      {R"("art": "dog")", R"("art": "")", "dog.art"},
  };
  const std::string shipped = Shipped();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replacement);
    const std::string broken = std::regex_replace(shipped, std::regex(c.pattern), c.replacement,
                                                  std::regex_constants::format_first_only);
    ASSERT_NE(broken, shipped);
    eng::LogCapture log;
    EXPECT_FALSE(templates::ParseMonsterTuning(broken));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(std::string(c.named) + "\"")) << log.lines()[0];
  }
}

}  // namespace
