// End to end: the desktop game with a fixed step and the headless runner, given the same seed
// and the same touches (the autoplayer and a replay together), play the same game: their summary
// lines, state hash included, are equal.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The standard output of `command`; the test fails when it does not exit with 0.
std::string OutputOf(const std::string& command) {
  std::string out;
  std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  EXPECT_EQ(pclose(pipe), 0) << command;
  return out;
}

TEST(FrontEnds, DesktopAndRunnerPlayTheSameGame) {
  std::string pattern = ::testing::TempDir() + "tt_front_ends_XXXXXX";
  const std::string dir = std::string(mkdtemp(pattern.data())) + "/";
  // Both start from the same save, in which level 7 is open.
  for (const char* save : {"desktop.txt", "runner.txt"})
    std::ofstream(dir + save) << "tombthumper-prefs 1\nCurrentLevel\t7\nfirst\t1\n";
  const std::string replay = dir + "replay.txt";
  std::ofstream(replay) << "40 2 down 360 300\n41 2 up 360 300\n100 3 down 100 900\n"
                           "160 3 move 120 880\n200 3 up 120 880\n";
  const std::string play = " --level 7 --seed 21 --autoplay --replay '" + replay + "'";
  const std::string desktop =
      "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
      "XDG_DATA_HOME=" +
      dir + " '" TT_GAME_BINARY "' --fixed-step --prefs '" + dir + "desktop.txt' --screenshot '" +
      dir + "shot.png' --after-frames 300 --summary" + play;
  const std::string runner =
      "'" TT_SIM_BINARY "' --frames 300 --json --prefs '" + dir + "runner.txt'" + play;
  const std::string summary = OutputOf(runner);
  EXPECT_NE(summary.find("\"frames\":300"), std::string::npos) << summary;
  EXPECT_NE(summary.find("\"Zombie\":"), std::string::npos) << "the autoplayer played";
  EXPECT_EQ(OutputOf(desktop), summary);
  std::filesystem::remove_all(dir);
}

}  // namespace
