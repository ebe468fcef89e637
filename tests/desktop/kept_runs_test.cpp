// End to end: the desktop game keeps each round it plays beside the save, exports a kept run as
// the text a link carries, plays a run back without touching the save, and sets a damaged kept
// run aside.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the command through the shell and returns its exit status, or -1 when the pipe cannot be
// opened or the command did not exit normally. Output is appended to `out`, which may be null.
int StatusOf(const std::string& command, std::string* out = nullptr) {
  std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  // Reads to the end even when nobody wants the output, since closing the pipe early could kill
  // the command while it still writes.
  while (std::fgets(buffer, sizeof buffer, pipe))
    if (out) *out += buffer;
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A missing file reads as an empty string.
std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A missing folder gives an empty list. Names are sorted because directory order is unspecified
// and the tests compare whole lists.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Gives each test a temporary folder of its own with a save in it; the game's kept runs are looked
// for in `replays` beside that save.
class KeptRunsOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "tt_kept_runs_XXXXXX";
    // mkdtemp fills in the X's inside `pattern` itself, so it needs a writable string.
    dir = fs::path(mkdtemp(pattern.data()));
    std::ofstream(dir / "save.txt") << "tombthumper-prefs 1\nCurrentLevel\t7\nfirst\t1\n";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Screenshot runs draw only the frame they keep: the quickest way to play many frames.
  std::string Game(const std::string& args) const {
    return "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
           "'" TT_GAME_BINARY "' --fixed-step --prefs '" +
           (dir / "save.txt").string() + "' " + args;
  }

  // Starts with a space so that it can be appended straight to other arguments.
  std::string ShotAfter(int frames) const {
    return " --screenshot '" + (dir / "shot.png").string() + "' --after-frames " +
           std::to_string(frames);
  }

  fs::path dir;
};

TEST_F(KeptRunsOnDisk, ARoundPlayedIsKeptExportedAndWatchedWithoutTouchingTheSave) {
  ASSERT_EQ(StatusOf(Game("--level 3 --seed 3 --autoplay" + ShotAfter(900))), 0);
  const std::vector<std::string> kept = Names(dir / "replays");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].ends_with("-level-3.run"));
  const std::string run = (dir / "replays" / kept[0]).string();
  EXPECT_EQ(StatusOf("'" TT_SIM_BINARY "' --watch '" + run + "'"), 0);

  const std::string text = (dir / "run.txt").string();
  ASSERT_EQ(StatusOf(Game("--export-run '" + text + "' --level 3")), 0);
  std::string watched;
  // The shell puts the file's text in place of the cat, so the runner receives the run itself as
  // one argument, where the earlier call gave it a path.
  EXPECT_EQ(StatusOf("'" TT_SIM_BINARY "' --watch \"$(cat '" + text + "')\"", &watched), 0);
  EXPECT_NE(watched.find("level 3, seed 3: cleared"), std::string::npos) << watched;

  // Taken after the round was played, so any difference later can only come from watching.
  const std::string save = Contents(dir / "save.txt");
  // Runs 300 frames longer than the recording session, leaving room for playback to reach the end
  // of the round.
  ASSERT_EQ(StatusOf(Game("--watch '" + text + "'" + ShotAfter(1200))), 0);
  EXPECT_EQ(Contents(dir / "save.txt"), save);
  EXPECT_EQ(Names(dir / "replays"), kept) << "watching keeps no run";
}

TEST_F(KeptRunsOnDisk, ADamagedKeptRunIsSetAside) {
  fs::create_directories(dir / "replays");
  std::ofstream(dir / "replays" / "1-level-1.run") << "not a run";
  ASSERT_EQ(StatusOf(Game("--quit-after 5")), 0);
  // The exact list shows that the file was renamed, with no copy under the old name and no new run
  // beside it; its content must survive too.
  EXPECT_EQ(Names(dir / "replays"), (std::vector<std::string>{"1-level-1.run.damaged"}));
  EXPECT_EQ(Contents(dir / "replays" / "1-level-1.run.damaged"), "not a run");
}

// Expects exactly 2, which differs both from success and from the -1 that StatusOf gives for a
// crash.
TEST_F(KeptRunsOnDisk, ARunThatDoesNotReadIsNotWatched) {
  std::string out;
  EXPECT_EQ(StatusOf(Game("--watch garbage-that-is-no-run --quit-after 5"), &out), 2);
}

}  // namespace
