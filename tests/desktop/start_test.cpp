// End to end: a level started from the command line on a fresh save opens the levels first,
// and a level that is not open yet is refused with a clear message; so are a screenshot that
// cannot be written and a missing display; no sound is one line; the window's size is kept
// between runs, by the copy that owns the save only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Scratch() {
  std::string pattern = ::testing::TempDir() + "tt_start_XXXXXX";
  return std::string(mkdtemp(pattern.data())) + "/";
}

// Runs the game with `args` on the save in `dir`; its exit status, and what it wrote to stderr.
int RunGame(const std::string& dir, const std::string& args, std::string& errors,
            const std::string& env = "") {
  const std::string command =
      "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + env +
      " '" TT_GAME_BINARY "' --prefs '" + dir + "prefs.txt' --fixed-step --quit-after 2 " + args +
      " 2>'" + dir + "errors.txt'";
  const int status = std::system(command.c_str());
  std::ifstream in(dir + "errors.txt");
  std::stringstream text;
  text << in.rdbuf();
  errors = text.str();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Start, LevelFromTheCommandLineMustBeOpen) {
  const std::string dir = Scratch();
  std::string errors;
  EXPECT_EQ(RunGame(dir, "--level 2", errors), 2);
  EXPECT_NE(errors.find("level 2 is not open yet; only level 1 is"), std::string::npos) << errors;
  std::ifstream saved(dir + "prefs.txt");
  std::stringstream prefs;
  prefs << saved.rdbuf();
  EXPECT_NE(prefs.str().find("CurrentLevel\t1"), std::string::npos) << prefs.str();
  EXPECT_NE(prefs.str().find("first\t1"), std::string::npos) << prefs.str();
  EXPECT_EQ(RunGame(dir, "--level 1", errors), 0) << errors;
}

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Refused before anything starts: no save is made.
TEST(Start, ScreenshotThatCannotBeWrittenIsRefusedFirst) {
  const std::string dir = Scratch();
  std::string errors;
  EXPECT_EQ(RunGame(dir, "--screenshot '" + dir + "none/shot.png'", errors), 2);
  EXPECT_NE(errors.find("its folder does not exist"), std::string::npos) << errors;
  EXPECT_EQ(RunGame(dir, "--screenshot '" + dir + "'", errors), 2);
  EXPECT_NE(errors.find("it is a folder"), std::string::npos) << errors;
  EXPECT_FALSE(std::ifstream(dir + "prefs.txt").good());
}

TEST(Start, NoDisplaySaysSo) {
  const std::string dir = Scratch();
  std::string errors;
  EXPECT_EQ(RunGame(dir, "", errors, "SDL_VIDEODRIVER=x11 DISPLAY= WAYLAND_DISPLAY="), 1);
  EXPECT_NE(errors.find("no display to open the game's window on"), std::string::npos) << errors;
}

// With no sound device the terminal gets the game's one line, not the sound library's own.
TEST(Start, NoSoundSaysSoInOneLine) {
  const std::string dir = Scratch();
  std::string errors;
  EXPECT_EQ(RunGame(dir, "", errors, "SDL_AUDIODRIVER=alsa AUDIODEV=tt-no-such-device"), 0);
  EXPECT_NE(errors.find("playing silently"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("ALSA lib"), std::string::npos) << errors;
}

TEST(Start, WindowSizeIsKeptForTheNextRun) {
  const std::string dir = Scratch();
  std::string errors;
  ASSERT_EQ(RunGame(dir, "--window 500x900", errors), 0) << errors;
  const std::string kept = Read(dir + "prefs.txt.window");
  EXPECT_NE(kept.find("w\t500\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("h\t900\n"), std::string::npos) << kept;
  ASSERT_EQ(RunGame(dir, "", errors), 0) << errors;
  EXPECT_EQ(Read(dir + "prefs.txt.window"), kept);
}

// A copy that finds the save taken by another writes nothing beside it, the window's place
// neither.
TEST(Start, SecondCopyKeepsNoWindowPlace) {
  const std::string dir = Scratch();
  const int held = open((dir + "prefs.txt.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  std::string errors;
  ASSERT_EQ(RunGame(dir, "--window 500x900", errors), 0) << errors;
  EXPECT_NE(errors.find("Another copy of the game is using the save"), std::string::npos) << errors;
  EXPECT_FALSE(std::ifstream(dir + "prefs.txt.window").good());
  close(held);
}

}  // namespace
