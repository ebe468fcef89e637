// The data tables parsed once per process: the same file and bytes share one parse and log as
// the first parse did; other bytes, or another file, never get another's table.
#include "scenes/parsed_once.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "common/disk_files.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "scenes/game_scenes.h"

namespace {

int parses = 0;

std::string Counted(std::string_view text) {
  ++parses;
  eng::Log::Warning("read " + std::string(text));
  return std::string(text);
}

TEST(ParsedOnce, SameBytesShareOneParseAndLogAlike) {
  parses = 0;
  eng::LogCapture log;
  const auto first = parsed_once::Parsed<std::string>("once.json", "a", Counted);
  const auto again = parsed_once::Parsed<std::string>("once.json", "a", Counted);
  EXPECT_EQ(parses, 1);
  EXPECT_EQ(first.get(), again.get());
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"read a", "read a"}));

  const auto other = parsed_once::Parsed<std::string>("once.json", "b", Counted);
  const auto elsewhere = parsed_once::Parsed<std::string>("other.json", "a", Counted);
  EXPECT_EQ(parses, 3);
  EXPECT_EQ(*other, "b");
  EXPECT_NE(elsewhere.get(), first.get());
  // The first bytes again after others: parsed again, the same values.
  EXPECT_EQ(*parsed_once::Parsed<std::string>("once.json", "a", Counted), "a");
  EXPECT_EQ(parses, 4);
}

// The shipped data, with a monsters.json of its own where a test gives one.
class OwnMonsters : public eng::Resources {
 public:
  explicit OwnMonsters(std::string monsters = "") : monsters_(std::move(monsters)) {}
  std::optional<std::string> LoadText(std::string_view path) override {
    if (path == "monsters.json" && !monsters_.empty()) return monsters_;
    return disk_.LoadText(path);
  }

 private:
  std::string monsters_;
  app::DiskFiles files_;
  eng::FolderResources disk_{files_, TT_DATA_DIR};
};

std::optional<templates::MonsterTuning> TuningOf(eng::Resources& resources) {
  eng::Engine engine(eng::EngineServices{
      .prefs = nullptr, .audio = nullptr, .device = nullptr, .resources = &resources, .seed = 1});
  RegisterGameScenes(engine);
  return LoadMonsterTuning(engine);
}

// Each engine on a folder whose tuning is out of range warns, and one folder's tuning never
// reaches an engine on another.
TEST(ParsedOnce, EnginesOnOtherDataGetTheirOwnTables) {
  OwnMonsters shipped;
  const std::string text = shipped.LoadText("monsters.json").value_or("");
  OwnMonsters slow(std::regex_replace(text, std::regex(R"("corpseSeconds"\s*:\s*[0-9.]+)"),
                                      R"("corpseSeconds": 1.25)"));
  const auto before = TuningOf(shipped);
  ASSERT_TRUE(before);
  for (int engine = 0; engine < 2; ++engine) {
    const auto other = TuningOf(slow);
    ASSERT_TRUE(other);
    EXPECT_FLOAT_EQ(other->corpseSeconds, 1.25f);
    EXPECT_EQ(TuningOf(shipped)->corpseSeconds, before->corpseSeconds);
  }
  OwnMonsters broken("{");
  for (int engine = 0; engine < 2; ++engine) {
    eng::LogCapture log;
    EXPECT_FALSE(TuningOf(broken));
    EXPECT_TRUE(log.Contains("monsters.json: not a valid JSON object"));
  }
}

}  // namespace
