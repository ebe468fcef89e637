// The registry of shared values: every static field of the game is registered by its owner, a
// value changed in a round is back at its start when the next round starts (but those the next
// round is handed), and the state hash takes in exactly the values that do not come from the
// device's clock.
#include "core/shared_values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "common/data_version.h"
#include "common/disk_files.h"
#include "common/rounds.h"
#include "common/state_hash.h"
#include "core/scene_names.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "play/check_heart.h"
#include "services/ads_manager.h"
#include "services/rate_manager.h"
#include "services/shop_brain_manager.h"
#include "ui/app_focus.h"
#include "ui/ui_manager.h"
#include "ui/ui_story_manager.h"

namespace {

std::set<std::string, std::less<>> RegisteredNames() {
  std::set<std::string, std::less<>> names;
  for (const SharedValue& value : RegisteredSharedValues()) names.emplace(value.name());
  return names;
}

std::set<std::string, std::less<>> OffStart() {
  std::set<std::string, std::less<>> names;
  for (const SharedValue& value : RegisteredSharedValues())
    if (!value.AtStart()) names.emplace(value.name());
  return names;
}

// "Class::field" of every static data member declared in the game's headers.
std::set<std::string> DeclaredStaticFields() {
  const std::regex owner(R"(^(?:class|struct) (\w+)[^;]*$)");
  const std::regex field(
      R"(^\s+static (?!(?:inline )?const(?:expr)?\b)(?:inline )?[^(]*?(\w+)\s*[=;{])");
  std::set<std::string> fields;
  const std::filesystem::path src = std::filesystem::path(TT_DATA_DIR).parent_path() / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (entry.path().extension() != ".h" || entry.path().parent_path().filename() == "platform")
      continue;
    std::ifstream in(entry.path());
    std::string line, current;
    std::smatch m;
    while (std::getline(in, line)) {
      if (std::regex_search(line, m, owner)) current = m[1];
      if (std::regex_search(line, m, field)) fields.insert(current + "::" + m[1].str());
    }
  }
  return fields;
}

TEST(SharedValues, EveryStaticFieldOfTheGameIsRegistered) {
  const std::set<std::string> declared = DeclaredStaticFields();
  EXPECT_GT(declared.size(), 40u);  // the scan finds the fields
  const auto registered = RegisteredNames();
  for (const std::string& name : declared)
    EXPECT_TRUE(registered.contains(name)) << name << " is not registered";
  EXPECT_EQ(registered.size(), declared.size());
}

TEST(SharedValues, AValueChangedInARoundIsResetWhenTheNextRoundStarts) {
  app::DiskFiles files;
  eng::FolderResources resources{files, TT_DATA_DIR};
  eng::MemoryPrefs save;
  eng::RecordingAudio audio;
  eng::HeadlessDevice device;
  ResetSharedValues();
  app::Rounds rounds(
      {.save = &save,
       .front = {.prefs = &save, .audio = &audio, .device = &device, .resources = &resources},
       .version = app::CurrentDataVersion(resources)});
  UIManager::level = 5;
  rounds.Start(std::string(scenes::kLevel));
  rounds.Frame(app::Rounds::kStep, true);
  const auto fresh = OffStart();  // what a round's first frame sets, and the level chosen

  // Left alone, the monsters walk through and the round is lost.
  for (int frame = 0; frame < 60 * 60 && !CheckHeart::overgameIs; ++frame)
    rounds.Frame(app::Rounds::kStep, true);
  rounds.FocusLost();
  rounds.Frame(app::Rounds::kStep, true);
  for (const char* changed :
       {"CheckHeart::myheart", "CheckHeart::overgameIs", "AppFocus::soundPausedForFocus"})
    EXPECT_TRUE(OffStart().contains(changed)) << changed;

  rounds.Start(std::string(scenes::kLevel));
  rounds.Frame(app::Rounds::kStep, true);
  EXPECT_EQ(OffStart(), fresh);
  EXPECT_EQ(UIManager::level, 5);
}

// Sets a value off its start, and back.
struct Nudge {
  std::string_view name;
  std::function<void(bool)> set;
  bool hashed;
};

TEST(SharedValues, TheStateHashTakesInWhatDoesNotComeFromTheClock) {
  const Nudge kNudges[] = {
      {"UIManager::isMenuLevel", [](bool on) { UIManager::isMenuLevel = on; }, true},
      {"UIManager::isMenuSurvival", [](bool on) { UIManager::isMenuSurvival = on; }, true},
      {"ShopBrainManager::countBrainHit", [](bool on) { ShopBrainManager::countBrainHit = on; },
       true},
      {"UIStoryManager::isDialog", [](bool on) { UIStoryManager::isDialog = on; }, true},
      {"AppFocus::soundPausedForFocus", [](bool on) { AppFocus::soundPausedForFocus = on; }, true},
      {"AdsManager::lastAdsTime",
       [](bool on) { AdsManager::lastAdsTime = {on ? 1'700'000'000'000 : 0}; }, false},
      {"RateManager::oldTimeExec",
       [](bool on) {
         RateManager::oldTimeExec = {on ? 1'700'000'000'000 : eng::DateTime::kEarliest};
       },
       false},
  };
  ResetSharedValues();
  eng::Engine engine;
  eng::MemoryPrefs prefs;
  const std::uint64_t start = app::StateHash(engine, prefs);
  for (const Nudge& nudge : kNudges) {
    SCOPED_TRACE(nudge.name);
    nudge.set(true);
    EXPECT_EQ(app::StateHash(engine, prefs) != start, nudge.hashed);
    nudge.set(false);
    EXPECT_EQ(app::StateHash(engine, prefs), start);
  }
}

}  // namespace
