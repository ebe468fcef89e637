// The save survives the game being killed at any moment: the runner plays level after level,
// writing its save all the time, and is killed (SIGKILL) at random moments within a second of
// play, again and again. After every kill the save must be whole, readable by its user only, and
// hold everything saved before (the first-run keys, stars, "CurrentLevel", the counters, the
// brains); a restart must be able to go on.
// TT_SAVE_KILLS sets the number of kills (60 by default).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/disk_files.h"

namespace {

using Values = std::map<std::string, int>;

constexpr std::string_view kHeader = "tombthumper-prefs 1\n";

int Kills() {
  const char* n = std::getenv("TT_SAVE_KILLS");
  return n ? std::atoi(n) : 60;
}

// The values of a whole save file, or nothing when any line is torn or malformed.
std::optional<Values> ReadWhole(const std::string& text) {
  if (!text.starts_with(kHeader) || !text.ends_with('\n')) return std::nullopt;
  Values values;
  for (std::size_t at = kHeader.size(); at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    const std::size_t tab = line.find('\t');
    int value = 0;
    const char* last = line.data() + line.size();
    if (tab == std::string_view::npos ||
        std::from_chars(line.data() + tab + 1, last, value).ptr != last)
      return std::nullopt;
    values[std::string(line.substr(0, tab))] = value;
  }
  return values;
}

// Keys whose value only ever rises while levels are played.
bool NeverFalls(const std::string& key) {
  return key == "CurrentLevel" || key == "countBrainHit" || key.starts_with("Level") ||
         key.starts_with("Object");
}

// Starts the runner on the save at `path`, playing from `level` on, its output discarded.
pid_t StartRunner(const std::string& path, int level) {
  const std::string level_text = std::to_string(level);
  std::vector<std::string> args = {TT_SIM_BINARY, "--level",   level_text, "--autoplay", "--repeat",
                                   "--frames",    "100000000", "--prefs",  path};
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, TT_SIM_BINARY, &files, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

TEST(SaveKills, SaveIsWholeAndNeverGoesBackAfterAnyKill) {
  std::string pattern = ::testing::TempDir() + "tt_kills_XXXXXX";
  const std::string dir = mkdtemp(pattern.data());
  const std::string path = dir + "/save/prefs.txt";
  app::DiskFiles disk;
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> wait_ms(1, 1000);
  Values saved;
  for (int kill = 0; kill < Kills(); ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const int level = std::clamp(saved.count("CurrentLevel") ? saved["CurrentLevel"] : 1, 1, 100);
    const pid_t pid = StartRunner(path, level);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the runner stopped by itself";

    const std::optional<std::string> text = disk.Read(path);
    if (!text) {
      ASSERT_TRUE(saved.empty()) << "the save went missing";
      continue;
    }
    const std::optional<Values> values = ReadWhole(*text);
    ASSERT_TRUE(values) << "torn save:\n" << *text;
    for (const auto& [key, value] : saved) {
      ASSERT_TRUE(values->contains(key)) << key << " was lost";
      if (NeverFalls(key)) {
        ASSERT_GE(values->at(key), value) << key << " went back";
      }
    }
    ASSERT_EQ(values->count("first"), 1u) << "the first-run keys come before any play";
    ASSERT_GE(values->count("CurrentLevel") ? values->at("CurrentLevel") : 0, 1);
    saved = *values;
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    ASSERT_EQ(info.st_mode & 0777, 0600u);
  }
  EXPECT_GT(saved["Object0"], 0) << "the runs saved nothing";
  int leftovers = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir + "/save")) {
    const std::string name = entry.path().filename();
    EXPECT_EQ(name.find(".damaged"), std::string::npos) << name;
    leftovers += name.find(".tmp-") != std::string::npos;
  }
  EXPECT_LE(leftovers, 1) << "each start removes what the kill before it left";
  std::filesystem::remove_all(dir);
}

}  // namespace
