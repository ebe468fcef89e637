// The desktop's command line and the replay files it reads.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <utility>

#include "common/replay.h"
#include "desktop/options.h"
#include "platform/input.h"
#include "support/usage_options.h"

namespace {

using desktop::ParseOptions;

// One long command line covers the options that can be given together. The rest get calls of their
// own, since some pairs are refused: RejectsBadValues has --mode with --level and --player with
// --autoplay.
TEST(CommandLine, ReadsEveryOption) {
  const auto parsed =
      ParseOptions({"--level", "12", "--seed", "9", "--prefs", "/tmp/p", "--fixed-step",
                    "--screenshot", "a.png", "--after-frames", "30", "--replay", "r.txt",
                    "--autoplay", "--video", "fails", "--ad-count-time", "0"});
  // An assertion rather than an expectation, because the next line dereferences the options, which
  // a failed parse leaves empty.
  ASSERT_TRUE(parsed.options) << parsed.error;
  const desktop::Options& o = *parsed.options;
  EXPECT_EQ(o.level, 12);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ(o.prefsPath, "/tmp/p");
  EXPECT_TRUE(o.fixedStep);
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.afterFrames, 30);
  EXPECT_EQ(o.replay, "r.txt");
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.video, "fails");
  EXPECT_EQ(o.adCountTime, 0);
  EXPECT_EQ(o.scene, "");
  // The option's lower-case word is turned into a scene name with its own spelling. The scene name
  // itself is not accepted as a value: "--mode Survival" is among the bad values below.
  EXPECT_EQ(ParseOptions({"--mode", "survival"}).options->scene, "Survival");
  EXPECT_EQ(ParseOptions({"--mode", "timerush"}).options->scene, "TimeMode");
  EXPECT_EQ(ParseOptions({"--player", "casual"}).options->player, "casual");
  // 0 lies outside the 1 to 100 that --level accepts, so it can stand for "no level chosen".
  EXPECT_EQ(ParseOptions({}).options->level, 0);  // the menu
  EXPECT_EQ(ParseOptions({}).options->scene, "");
  // No store and no advertisement card unless asked for.
  EXPECT_FALSE(ParseOptions({}).options->testStore);
  EXPECT_FALSE(ParseOptions({}).options->adCards);
  const auto asked = ParseOptions({"--store", "test", "--ads", "stand-in"});
  ASSERT_TRUE(asked.options) << asked.error;
  EXPECT_TRUE(asked.options->testStore);
  EXPECT_TRUE(asked.options->adCards);
  EXPECT_EQ(ParseOptions({"--store", "real"}).error, "--store needs test, not \"real\"");
  EXPECT_EQ(ParseOptions({"--ads"}).error, "--ads needs stand-in, but nothing follows it");
}

TEST(CommandLine, RejectsBadValues) {
  // 0 and 101 lie just outside the level range, and "3x" must not be read as 3. The pairs --mode
  // with --level and --player with --autoplay hold values that are good alone and fail only
  // together.
  const std::vector<std::vector<std::string>> bad = {
      {"--level"},         {"--level", "0"},
      {"--level", "101"},  {"--level", "3x"},
      {"--seed", "-1"},    {"--after-frames", "0"},
      {"--prefs"},         {"--fullscreen"},
      {"--mode"},          {"--mode", "Survival"},
      {"--mode", "level"}, {"--mode", "survival", "--level", "3"},
      {"--video", "off"},  {"--ad-count-time", "-1"},
      {"--player", "pro"}, {"--player", "casual", "--autoplay"}};
  for (const auto& args : bad) {
    const auto parsed = ParseOptions(args);
    EXPECT_FALSE(parsed.options) << args[0];
    EXPECT_FALSE(parsed.error.empty());
  }
  // The error says what the value must be, and what it was.
  EXPECT_EQ(ParseOptions({"--level", "3x"}).error,
            "--level needs a level number from 1 to 100, not \"3x\"");
  EXPECT_EQ(ParseOptions({"--mode"}).error,
            "--mode needs survival or timerush, but nothing follows it");
}

// Every option that takes a value says in its error what it takes: a file path only where the
// usage text asks for one.
TEST(CommandLine, EachOptionsErrorNamesWhatItTakes) {
  // The options come from the usage text itself, so one added there is checked here without a
  // change to this test.
  const auto options = tt_test::OptionsWithValues(desktop::UsageText());
  // Without a lower bound, a usage text that yields no options would let the loop pass having
  // checked nothing.
  ASSERT_GE(options.size(), 10u);
  for (const auto& [option, value] : options) {
    SCOPED_TRACE(option);
    const std::string error = ParseOptions({option}).error;
    EXPECT_TRUE(error.starts_with(option + " needs ")) << error;
    EXPECT_TRUE(error.ends_with(", but nothing follows it")) << error;
    EXPECT_EQ(error.find("(see --help)"), std::string::npos) << error;
    const bool path = value == "FILE" || value == "PATH";
    // Comparing the two truth values tests both directions: a FILE or PATH option has to mention a
    // file path, and one taking anything else must not.
    EXPECT_EQ(error.find("a file path") != std::string::npos, path) << error;
  }
  EXPECT_EQ(ParseOptions({"--video", "maybe"}).error,
            "--video needs plays, fails or never, not \"maybe\"");
  EXPECT_EQ(ParseOptions({"--ad-count-time", "soon"}).error,
            "--ad-count-time needs a number of seconds from 0 on, not \"soon\"");
}

TEST(Replay, ReadsTouchesAndFeedsThemOnTheirFrame) {
  const app::Replay replay = app::ParseReplay(
      "# a tap and a drag\n\n10 0 down 100 200\n11 0 up 100 200\n12 1 down 5 5\n13 1 move 50 5\n");
  ASSERT_TRUE(replay.error.empty()) << replay.error;
  ASSERT_EQ(replay.touches.size(), 4u);
  eng::Input input;
  // Only frame 10 is fed, so finger 0's release on frame 11 and finger 1's touches must not show
  // up in the count.
  replay.Feed(10, input);
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, eng::TouchPhase::Began);
  // The file counts y down from the top, the input up from the bottom: 200 on a screen 1280 high
  // becomes 1080.
  EXPECT_EQ(input.GetTouch(0).position, (eng::Vec2{100, 1280 - 200}));  // y from the top
}

// The error names the line and the field that is wrong.
TEST(Replay, StopsAtTheFirstBadLineAndSaysWhy) {
  // Each bad line is paired with a part of its expected message. 99999999999 does not fit in 32
  // bits, so it must be refused rather than wrapped to a valid finger; "nan" and "inf" parse as
  // floating-point numbers but are no positions.
  const std::pair<const char*, const char*> cases[] = {
      {"x 0 down 1 1", "the frame"},     {"0 0 down 1 1", "the frame"},
      {"5 0 press 1 1", "the phase"},    {"5 0 down 1", "five fields"},
      {"5 0 up 1 1 1", "five fields"},   {"5 0 down 1e12 5", "(x must"},
      {"5 0 down 5 -100001", "(y must"}, {"5 0 down nan 5", "(x must"},
      {"5 0 move inf 5", "(x must"},     {"5 32 down 1 1", "the finger"},
      {"5 -1 down 1 1", "the finger"},   {"5 99999999999 down 1 1", "the finger"}};
  for (const auto& [line, why] : cases) {
    // A good line goes first, so the error has to count lines and report 2.
    const app::Replay replay = app::ParseReplay(std::string("1 0 down 1 1\n") + line + "\n");
    EXPECT_EQ(replay.error.rfind("line 2:", 0), 0u) << line;
    EXPECT_NE(replay.error.find(why), std::string::npos) << replay.error;
  }
}

// A bad line is shown on one terminal line: no control bytes reach the terminal.
TEST(Replay, BadLineIsQuotedSafely) {
  // The second line holds an escape byte, a quote, a backslash and a byte that is not valid UTF-8,
  // then 200 letters.
  const app::Replay replay =
      app::ParseReplay("1 0 down 1 1\n2 0 \x1b[2J\"\\\xff" + std::string(200, 'x') + "\n");
  EXPECT_EQ(replay.error.rfind("line 2: \"2 0 \\x1b[2J\\\"\\\\\\xffxxx", 0), 0u) << replay.error;
  EXPECT_EQ(replay.error.find_first_of("\x1b\xff\n"), std::string::npos);
  // The letters alone number 200, so this holds only if the quoted line is cut short.
  EXPECT_LT(replay.error.size(), 200u);
}

TEST(Replay, TouchesOutOfOrderAreFedOnTheirOwnFrame) {
  // The lines stand in the order 20, 10, 10, 20, so feeding them as they come in the file would
  // fail.
  const app::Replay replay =
      app::ParseReplay("20 0 up 100 200\n10 0 down 100 200\n10 1 down 9 9\n20 1 up 9 9\n");
  ASSERT_TRUE(replay.error.empty()) << replay.error;
  eng::Input input;
  for (std::int64_t frame : {10, 20}) {
    replay.Feed(frame, input);
    input.BeginFrame();
    // On frame 20 both fingers lift, yet they still count as touches during that frame, with the
    // phase Ended.
    ASSERT_EQ(input.touchCount(), 2);
    const eng::TouchPhase phase = frame == 10 ? eng::TouchPhase::Began : eng::TouchPhase::Ended;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(input.GetTouch(i).fingerId, i);
      EXPECT_EQ(input.GetTouch(i).phase, phase);
    }
  }
}

TEST(Replay, FileLargerThanTheLimitIsRefused) {
  const std::string path = ::testing::TempDir() + "tt-large-replay.txt";
  // The text is nothing but comment lines, which a replay may hold, so its size is the only ground
  // for refusal.
  std::string text;
  while (text.size() <= app::Replay::kLargestFile) text += "# a comment to fill the file up\n";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  EXPECT_NE(app::ReadReplayFile(path).error.find("larger than 16 MiB"), std::string::npos);
  std::remove(path.c_str());
  // With the file gone, the same path must give the error for an unreadable file, not the one for
  // size.
  EXPECT_EQ(app::ReadReplayFile(path).error, "cannot read it");
}

// A FIFO that no program writes is read as empty at once, not waited on.
TEST(Replay, AFifoWithNoWriterDoesNotHoldTheGameUp) {
  const std::string path = ::testing::TempDir() + "tt-replay-fifo";
  // A FIFO left by an interrupted run would make mkfifo fail, as it does not replace an existing
  // path.
  std::remove(path.c_str());
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // A plain blocking open of a FIFO for reading waits for a writer, so if the reader did that,
  // this test would hang here instead of failing.
  const app::Replay replay = app::ReadReplayFile(path);
  EXPECT_EQ(replay.error, "");
  EXPECT_TRUE(replay.touches.empty());
  std::remove(path.c_str());
}

}  // namespace
