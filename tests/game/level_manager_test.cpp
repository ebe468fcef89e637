// The level-file reader: the line format, its faults, the label and the two scene actions.
#include "waves/level_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/scene_names.h"
#include "core/shared_values.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "play/check_heart.h"
#include "ui/ui_manager.h"

namespace {

using Fields = std::array<int, 9>;  // in the order of the keys below

constexpr std::string_view kFullLevel =
    "MinZombie/ 1\nMaxZombie/ 4\nTimesWave/ 6\nMinSpeed/ 1\nMaxSpeed/ 3\n"
    "MaxDirection/ 4\nMinDirection/ 0\nDelaySpawm/ 2\nLimitRandomBoss/ 9\n";
constexpr Fields kFullFields = {1, 4, 6, 1, 3, 4, 0, 2, 9};

Fields FieldsOf(const LevelManager& m) {
  return {m.minZombieInt,    m.maxZombieInt,    m.timesWaveInt,  m.minSpeedInt,       m.maxSpeedInt,
          m.maxDirectionInt, m.minDirectionInt, m.delaySpawmInt, m.limitRandomBossInt};
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

class MapResources final : public eng::Resources {
 public:
  std::optional<std::string> LoadText(std::string_view path) override {
    auto it = texts.find(path);
    if (it == texts.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, std::string, std::less<>> texts;
};

// Every log line with its level.
class LevelLog {
 public:
  LevelLog()
      : id_(eng::Log::AddSink([this](eng::LogLevel level, std::string_view line) {
          lines.emplace_back(level, std::string(line));
        })) {}
  ~LevelLog() { eng::Log::RemoveSink(id_); }
  LevelLog(const LevelLog&) = delete;
  LevelLog& operator=(const LevelLog&) = delete;

  std::vector<std::string> Of(eng::LogLevel level) const {
    std::vector<std::string> found;
    for (const auto& [l, line] : lines)
      if (l == level) found.push_back(line);
    return found;
  }
  bool Contains(std::string_view fragment) const {
    for (const auto& [l, line] : lines)
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }
  std::vector<std::pair<eng::LogLevel, std::string>> lines;

 private:
  int id_;
};

class LevelManagerTest : public ::testing::Test {
 protected:
  LevelManagerTest() {
    ResetSharedValues();
    engine = std::make_unique<eng::Engine>(eng::EngineServices{
        .prefs = nullptr, .audio = nullptr, .device = nullptr, .resources = &resources, .seed = 1});
  }

  // A reader with its label, as the "Level" scene sets it up.
  LevelManager& AddReader() {
    eng::GameObject& label = engine->CreateObject("LevelText");
    auto& text = label.AddComponent<eng::Text>();
    text.SetText("level ?");
    auto& reader = engine->CreateObject("LevelManager").AddComponent<LevelManager>();
    reader.txt = &text;
    return reader;
  }
  // Parses `text` as level `level` through the resources.
  LevelManager& Load(int level, std::string text) {
    resources.texts["levels/" + std::to_string(level)] = std::move(text);
    LevelManager& reader = AddReader();
    loaded = reader.LoadDataFromResources(level);
    return reader;
  }

  MapResources resources;
  LevelLog log;
  std::unique_ptr<eng::Engine> engine;
  bool loaded = false;
};

TEST_F(LevelManagerTest, EitherLineEndingGivesEveryField) {
  for (const std::string& text : {std::string(kFullLevel), WithCrLf(kFullLevel)}) {
    LevelManager& reader = AddReader();
    EXPECT_TRUE(reader.ProcessLoadDataToEachLevel(text));
    EXPECT_EQ(FieldsOf(reader), kFullFields);
  }
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(LevelManagerTest, LineRules) {
  struct Case {
    std::string_view text;
    Fields fields;
  };
  const Case cases[] = {
      // Blank, comment-like, indented, misspelt and lower-case lines are skipped.
      {"\n\n# MinZombie/ 9\n MinZombie/ 9\n\tMaxZombie/ 9\nminzombie/ 9\nMinZombie 9\n"
       "TimesWave/ 4\n\n",
       {0, 0, 4, 0, 0, 0, 0, 0, 0}},
      // Blanks around the number; a sign; no "TimesWave/" leaves a level with no waves.
      {"MinSpeed/   2   \nMaxSpeed/\t3\t\r\nMinDirection/ -2\nMaxDirection/ +3\n",
       {0, 0, 0, 2, 3, 3, -2, 0, 0}},
      // The later line wins.
      {"MaxSpeed/ 2\nMaxSpeed/ 3\nTimesWave/ 5\nTimesWave/ 1", {0, 0, 1, 0, 3, 0, 0, 0, 0}},
      // Every copy of the key in its line goes before the number is read.
      {"LimitRandomBoss/ 5LimitRandomBoss/\nDelaySpawm/DelaySpawm/ 7", {0, 0, 0, 0, 0, 0, 0, 7, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LevelManager& reader = AddReader();
    EXPECT_TRUE(reader.ProcessLoadDataToEachLevel(c.text));
    EXPECT_EQ(FieldsOf(reader), c.fields);
  }
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(LevelManagerTest, BadValueStopsTheLoadKeepingEarlierLines) {
  for (std::string_view bad :
       {"MinZombie/", "MinZombie/ x", "MinZombie/ 3.5", "MinZombie/ 1 2", "MinZombie/ +-1",
        "MinZombie/ - 1", "MinZombie/ 2147483648", "MinZombie/ -99999999999"}) {
    SCOPED_TRACE(bad);
    log.lines.clear();
    const std::string text =
        "TimesWave/ 4\nMaxSpeed/ 2\n" + std::string(bad) + "\r\nMaxZombie/ 5\n";
    LevelManager& reader = Load(12, text);
    EXPECT_FALSE(loaded);
    // What the lines before set, and the speed no line gave moved into its range.
    EXPECT_EQ(FieldsOf(reader), (Fields{0, 0, 4, 1, 2, 0, 0, 0, 0}));
    const auto errors = log.Of(eng::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("level 12, line 3: bad value in line \"" + std::string(bad) + "\""),
              std::string::npos)
        << errors[0];
  }
}

// Control bytes of a bad line reach the log quoted, and a very long line is cut.
TEST_F(LevelManagerTest, BadLineIsQuotedAndCut) {
  Load(5, "TimesWave/ \x1b[2J\x07" + std::string(500, '9') + "x\n");
  const auto errors = log.Of(eng::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"TimesWave/ \\x1b[2J\\x0799"), std::string::npos) << errors[0];
  EXPECT_LT(errors[0].size(), 200u);
  for (char c : errors[0]) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
}

// Each value is kept in the range that makes a playable round; one warning for each value moved
// names the key, the value, the range and the line (or that no line gave it).
TEST_F(LevelManagerTest, ValuesOutsideTheirRangesAreMovedIn) {
  struct Case {
    std::string_view text;
    Fields fields;
    std::vector<std::string_view> warnings;  // each in a line of its own, in this order
  };
  const Case cases[] = {
      {"MinZombie/ -2147483648\nMaxZombie/ 2147483647\nTimesWave/ 1000\nMinSpeed/ 0\n"
       "MaxSpeed/ 1000\nMaxDirection/ 11\nMinDirection/ -1\nDelaySpawm/ -5\n"
       "LimitRandomBoss/ 21\n",
       {0, 29, 60, 1, 6, 10, 0, 0, 20},
       // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): long messages span two lines
       {"level 3, line 1: \"MinZombie/\" -2147483648 is outside followers of a wave, lower "
        "bound, 0 to 29; 0 is used",
        "line 2: \"MaxZombie/\" 2147483647",
        "line 3: \"TimesWave/\" 1000 is outside waves in "
        "the level, 1 to 60; 60 is used",
        "line 4: \"MinSpeed/\" 0", "line 5: \"MaxSpeed/\" 1000", "line 6: \"MaxDirection/\" 11",
        "line 7: \"MinDirection/\" -1", "line 8: \"DelaySpawm/\" -5",
        "line 9: \"LimitRandomBoss/\" 21"}},
      // Speeds that stand still or walk away, and a file that gives nothing but its waves.
      {"TimesWave/ 3\nMinSpeed/ -3\n",
       {0, 0, 3, 1, 1, 0, 0, 0, 0},
       {"level 3, line 2: \"MinSpeed/\" -3 is outside wave speed, lower bound, 1 to 6; 1 is used",
        "level 3: no \"MaxSpeed/\" line (wave speed, upper bound, 1 to 6); 1 is used"}},
      {"",
       {0, 0, 1, 1, 1, 0, 0, 0, 0},
       {"no line sets a level value", "no \"TimesWave/\" line", "no \"MinSpeed/\" line",
        "no \"MaxSpeed/\" line"}},
      {kFullLevel, kFullFields, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    log.lines.clear();
    LevelManager& reader = Load(3, std::string(c.text));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(FieldsOf(reader), c.fields);
    const auto warnings = log.Of(eng::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), c.warnings.size());
    for (std::size_t i = 0; i < warnings.size(); ++i)
      EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << warnings[i];
  }
}

// A file that gives no waves, a faulty one and a missing one each still give a round that
// ends: one wave, never a round lost (or won) at once.
TEST_F(LevelManagerTest, FileWithoutWavesPlaysOneWave) {
  for (std::string_view text : {"", "garbage\n\x01\xff\n", "TimesWave/ 0\nMaxZombie/ 3\n",
                                "TimesWave/ -4", "MinZombie/ x\nTimesWave/ 3\n"}) {
    SCOPED_TRACE(text);
    ResetSharedValues();
    UIManager::level = 7;
    resources.texts["levels/7"] = std::string(text);
    LevelManager& reader = AddReader();
    engine->RunFrame(1.0f / 60);
    EXPECT_EQ(reader.timesWaveInt, 1);
    EXPECT_EQ(CheckHeart::myheart, 0);
  }
  ResetSharedValues();
  UIManager::level = 8;
  EXPECT_EQ(AddReader().timesWaveInt, 0);
  engine->RunFrame(1.0f / 60);
  EXPECT_EQ(engine->FindComponent<LevelManager>()->timesWaveInt, 1);
}

TEST_F(LevelManagerTest, ReversedPairWarnsOnceNamingLevelAndPair) {
  LevelManager& reader = Load(9,
                              "TimesWave/ 2\nMinZombie/ 5\nMaxZombie/ 2\nMinSpeed/ 2\nMaxSpeed/ 2\n"
                              "MinDirection/ 0\nMaxDirection/ 4\nMaxZombie/ 1\n");
  EXPECT_TRUE(loaded);
  EXPECT_EQ(reader.maxZombieInt, 1);
  EXPECT_TRUE(log.Of(eng::LogLevel::Error).empty());
  const auto warnings = log.Of(eng::LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);  // equal speed bounds are a fixed speed, not a fault
  EXPECT_NE(warnings[0].find("level 9"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("MinZombie/MaxZombie"), std::string::npos) << warnings[0];
}

TEST_F(LevelManagerTest, FirstFrameLoadsTheChosenLevelAndLabelsIt) {
  UIManager::level = 12;
  resources.texts["levels/12"] = std::string(kFullLevel) + "MinSpeed/ 4\n";  // warns
  LevelManager& reader = AddReader();
  for (int i = 0; i < 5; ++i) engine->RunFrame(1.0f / 60);
  EXPECT_EQ(FieldsOf(reader), (Fields{1, 4, 6, 4, 3, 4, 0, 2, 9}));
  EXPECT_EQ(reader.txt->text(), "level 12");
  EXPECT_EQ(log.lines.size(), 1u);  // the speed warning, once
}

TEST_F(LevelManagerTest, FaultyOrMissingLevelKeepsTheLabel) {
  resources.texts["levels/4"] = "TimesWave/ 3\nMaxZombie/ many\n";
  for (int level : {4, 5}) {
    SCOPED_TRACE(level);
    log.lines.clear();
    UIManager::level = level;
    LevelManager& reader = AddReader();
    engine->RunFrame(1.0f / 60);
    EXPECT_EQ(reader.txt->text(), "level ?");
    EXPECT_EQ(reader.timesWaveInt, level == 4 ? 3 : 1);
    ASSERT_EQ(log.Of(eng::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.lines[0].second.find("level " + std::to_string(level)), std::string::npos);
  }
}

// Presses a button of the level reader once, from inside a frame.
class PressOnce final : public eng::Component {
 public:
  eng::Ref<LevelManager> reader;
  std::string action;
  std::string* sceneAfterPress = nullptr;  // outlives this component, which the load removes

  void OnFrame() override {
    if (!reader || !sceneAfterPress->empty()) return;
    reader->CallAction(action);
    *sceneAfterPress = engine().activeSceneName();
  }
};

TEST_F(LevelManagerTest, ButtonsLoadTheirSceneAfterTheFrame) {
  resources.texts["levels/2"] = std::string(kFullLevel);
  UIManager::level = 2;
  std::map<std::string, int> builds;
  for (std::string_view name : {scenes::kStart, scenes::kLevel})
    engine->RegisterScene(std::string(name), [&builds, name](eng::Engine& e) {
      ++builds[std::string(name)];
      if (name == scenes::kLevel) e.CreateObject("LevelManager").AddComponent<LevelManager>();
    });
  for (const auto& [action, scene] :
       {std::pair{"ReScence", scenes::kLevel}, std::pair{"BackScence", scenes::kStart}}) {
    SCOPED_TRACE(action);
    builds.clear();
    engine->LoadScene(std::string(scenes::kLevel));
    engine->RunFrame(1.0f / 60);
    std::string sceneAfterPress;
    auto& press = engine->CreateObject("Finger").AddComponent<PressOnce>();
    press.reader = engine->FindComponent<LevelManager>();
    press.action = action;
    press.sceneAfterPress = &sceneAfterPress;
    engine->RunFrame(1.0f / 60);
    EXPECT_EQ(sceneAfterPress, scenes::kLevel);  // still the old scene within the frame
    EXPECT_EQ(engine->activeSceneName(), scene);
    EXPECT_EQ(builds[std::string(scene)], scene == scenes::kLevel ? 2 : 1);
  }
  EXPECT_EQ(UIManager::level, 2);
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
