// The run loop and the headless runner: the same seed and touches give the same game, rounds
// follow one another, growth over a long run is caught; the command line.
#include <gtest/gtest.h>

#include <string>

#include "common/disk_files.h"
#include "common/play_run.h"
#include "common/replay.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "sim/sim_options.h"
#include "support/usage_options.h"

namespace {

// Plays whole games without a window through app::Play and checks the summaries, then checks the
// growth detector and the command line parser on their own. The fixture holds the game's
// resources, and its Play starts each run from an empty save, so two runs can differ only by their
// settings. Tests that need the save afterwards, or the list of round starts, call app::Play
// themselves with their own prefs. The option tests play nothing: they look at the parsed options
// or at the error text.
class Runner : public ::testing::Test {
 protected:
  app::PlaySummary Play(const app::RunSettings& settings) {
    eng::MemoryPrefs prefs;
    return app::Play(settings, resources, prefs).summary;
  }

  // Must stay above resources: members are built in the order of declaration, and resources takes
  // files when it is built.
  app::DiskFiles files;
  eng::FolderResources resources{files, TT_DATA_DIR};
};

TEST_F(Runner, SameSeedAndTouchesGiveTheSameGame) {
  // Two touches, 0 and 1, the second with a move between down and up. The settings below hold only
  // a pointer to this replay, so it has to outlive the runs.
  const app::Replay replay = app::ParseReplay(
      "30 0 down 360 300\n31 0 up 360 300\n200 1 down 100 900\n260 1 move 120 880\n"
      "300 1 up 120 880\n");
  for (const app::RunSettings& settings :
       {app::RunSettings{.level = 12, .seed = 5, .autoplay = true},
        app::RunSettings{.scene = scenes::kTimeMode, .seed = 9, .replay = &replay, .frames = 900},
        app::RunSettings{.scene = scenes::kSurvival, .seed = 2, .autoplay = true, .frames = 900}}) {
    SCOPED_TRACE(settings.scene);
    const app::PlaySummary first = Play(settings);
    // Comparing the JSON text covers every figure the summary prints, not just the hash.
    EXPECT_EQ(app::ToJson(Play(settings)), app::ToJson(first));
    app::RunSettings other = settings;
    other.seed += 1;
    // Guards against a hash that ignores the game: the next seed must give another one.
    EXPECT_NE(Play(other).hash, first.hash);
  }
}

TEST_F(Runner, PlaysUntilTheRoundEndsOrTheFramesRunOut) {
  // No frame limit is set, so this run goes on until the round is over.
  const app::PlaySummary cleared = Play({.level = 3, .seed = 3, .autoplay = true});
  EXPECT_EQ(cleared.mode, "level");
  EXPECT_EQ(cleared.end, "cleared");
  EXPECT_GE(cleared.stars, 1);
  EXPECT_GT(cleared.kills.at("Zombie"), 0);
  EXPECT_GT(cleared.brains, 0);
  EXPECT_NEAR(cleared.seconds * 60, static_cast<double>(cleared.frames), 0.01);

  // Level 4 opens no dialog: nobody plays, and the monsters get through.
  const app::PlaySummary lost = Play({.level = 4, .seed = 3});
  EXPECT_EQ(lost.end, "lost");
  EXPECT_TRUE(lost.kills.empty());

  const app::PlaySummary running = Play({.level = 3, .seed = 3, .frames = 100});
  EXPECT_EQ(running.end, "running");
  EXPECT_EQ(running.frames, 100);
}

TEST_F(Runner, RoundsFollowOneAnotherLevelByLevel) {
  eng::MemoryPrefs prefs;
  prefs.SetInt("CurrentLevel", 99);
  // Four minutes at 60 frames a second, 14400 frames, must be enough for level 99, level 100 and
  // level 1 after it.
  const app::RunResult run = app::Play({.level = 99,
                                        .seed = 4,
                                        .autoplay = true,
                                        .frames = std::int64_t{60} * 60 * 4,
                                        .repeat = true},
                                       resources, prefs);
  EXPECT_GE(run.summary.rounds, 3);
  EXPECT_EQ(static_cast<std::size_t>(run.summary.rounds), run.roundStarts.size());
  EXPECT_EQ(run.summary.frames, 60 * 60 * 4);
  // One past the last level, and it stays there although play goes on with level 1.
  EXPECT_EQ(prefs.GetInt("CurrentLevel", 0), 101);
  EXPECT_GT(prefs.GetInt("Level1", 0), 0) << "level 1 follows the last level";
  // From the second round on the scene also holds the achievement watcher kept from the first.
  for (std::size_t i = 1; i < run.roundStarts.size(); ++i)
    EXPECT_EQ(run.roundStarts[i].objects, run.roundStarts[1].objects);
  EXPECT_EQ(app::GrowthOf(run.roundStarts), "");
}

TEST_F(Runner, RoundThatGoesOnTooLongStartsAgain) {
  eng::MemoryPrefs prefs;
  const app::RunResult run =
      app::Play({.scene = scenes::kTimeMode, .frames = 600, .repeat = true, .longestRound = 100},
                resources, prefs);
  // 600 frames cut into rounds of at most 100 make six, and the sixth has not ended when the
  // frames run out.
  EXPECT_EQ(run.summary.rounds, 6);
  EXPECT_EQ(run.summary.end, "running");
}

TEST(RunnerGrowth, RisingCountsOverTheRunAreCaught) {
  // Nine equal round starts, each with 5 MiB in use; an empty answer from GrowthOf means no
  // growth.
  std::vector<app::RoundStart> starts(9, {.objects = 100, .routines = 4, .memory = 5 << 20});
  EXPECT_EQ(app::GrowthOf(starts), "");
  starts[0].objects = 90;       // the first rounds may differ
  starts[7].routines = 4 + 8;   // a notice kept across loads may still be on
  starts[8].memory += 1 << 19;  // the allocator's bookkeeping
  EXPECT_EQ(app::GrowthOf(starts), "");
  // One more than the eight extra routines allowed above, so 13 against 4 is reported.
  starts[7].routines = 4 + 9;
  EXPECT_NE(app::GrowthOf(starts).find("routines at round start grew from 4 to 13"),
            std::string::npos);
  // Puts the routines back to normal, so that the objects, rising from 100 to 116, are what gets
  // reported.
  starts[7].routines = 4;
  for (std::size_t i = 0; i < starts.size(); ++i) starts[i].objects = 100 + 2 * i;  // a leak
  EXPECT_NE(app::GrowthOf(starts).find("live objects"), std::string::npos);
  starts.assign(9, {.memory = 5 << 20});
  // 1.5 MiB more is reported, where the half MiB above was let through.
  starts[8].memory += 3 << 19;
  EXPECT_NE(app::GrowthOf(starts).find("memory in use"), std::string::npos);
}

TEST(RunnerOptions, ReadsEveryOptionAndRefusesBadOnes) {
  const auto parsed =
      sim::ParseSimOptions({"--mode", "timerush", "--level", "7", "--seed", "9", "--autoplay",
                            "--replay", "r.txt", "--frames", "600", "--repeat", "--longest-round",
                            "90", "--check-flat", "--prefs", "/tmp/p", "--json"});
  // Stops the test here on a refusal, since the next line dereferences the options.
  ASSERT_TRUE(parsed.options) << parsed.error;
  const sim::SimOptions& o = *parsed.options;
  // The mode's name on the command line differs from the name of the scene it selects.
  EXPECT_EQ(o.scene, "TimeMode");
  EXPECT_EQ(o.level, 7);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_TRUE(o.autoplay && o.repeat && o.checkFlat && o.json);
  EXPECT_EQ(o.replay, "r.txt");
  EXPECT_EQ(o.frames, 600);
  EXPECT_EQ(o.longestRound, 90);
  EXPECT_EQ(o.prefsPath, "/tmp/p");
  EXPECT_EQ(sim::ParseSimOptions({}).options->scene, "Level");
  EXPECT_EQ(sim::ParseSimOptions({"--player", "expert"}).options->player, "expert");
  // Without a date --daily means today, and an option following it, such as --json, must not be
  // taken for the date. A given date becomes days since 1970-01-01: 56 years of 365 days and 14
  // leap days give 20454 for 2026-01-01, and 359 more give 20813.
  const struct {
    std::vector<std::string> args;
    int day;
  } kDaily[] = {{{"--daily"}, sim::kToday},
                {{"--daily", "--json"}, sim::kToday},
                {{"--daily", "2026-12-26", "--autoplay"}, 20813}};
  for (const auto& d : kDaily) {
    const auto daily = sim::ParseSimOptions(d.args);
    ASSERT_TRUE(daily.options) << daily.error;
    EXPECT_EQ(daily.options->day, d.day) << d.args.size();
  }

  // Several of these are wrong only in combination: --repeat passes above together with --frames
  // but is refused alone, and --daily takes neither a seed nor another mode.
  const std::vector<std::vector<std::string>> bad = {{"--mode", "menu"},
                                                     {"--mode"},
                                                     {"--level", "101"},
                                                     {"--frames", "0"},
                                                     {"--repeat"},
                                                     {"--seed", "0"},
                                                     {"--check-flat", "--frames", "9"},
                                                     {"--longest-round", "9"},
                                                     {"--player", "pro"},
                                                     {"--player", "casual", "--autoplay"},
                                                     {"--daily", "2026-02-30"},
                                                     {"--daily", "1970-01-01"},
                                                     {"--daily", "tomorrow"},
                                                     {"--daily", "--seed", "3"},
                                                     {"--mode", "survival", "--daily"},
                                                     {"--x\x1b"}};
  for (const auto& args : bad) {
    const auto refused = sim::ParseSimOptions(args);
    EXPECT_FALSE(refused.options) << args[0];
    // The last case holds an escape character, which must not reach the terminal through the error
    // text.
    EXPECT_EQ(refused.error.find('\x1b'), std::string::npos);
  }
  EXPECT_EQ(sim::ParseSimOptions({"--mode", "menu"}).error,
            "--mode needs level, survival or timerush, not \"menu\"");
}

// Every option that takes a value says in its error what it takes.
TEST(RunnerOptions, EachOptionsErrorNamesWhatItTakes) {
  // Taken from the usage text, so an option added there with a value is checked here without a
  // change to this test.
  const auto options = tt_test::OptionsWithValues(sim::SimUsageText());
  // Keeps the loop from passing on an empty or nearly empty list.
  ASSERT_GE(options.size(), 7u);
  for (const auto& [option, value] : options) {
    SCOPED_TRACE(option);
    // The option stands alone, so its missing value is what the error is about.
    const std::string error = sim::ParseSimOptions({option}).error;
    EXPECT_TRUE(error.starts_with(option + " needs ")) << error;
    EXPECT_EQ(error.find("(see --help)"), std::string::npos) << error;
    // Checked both ways: options shown with FILE or PATH must ask for a file path, and the others
    // must not.
    const bool path = value == "FILE" || value == "PATH";
    EXPECT_EQ(error.find("a file path") != std::string::npos, path) << error;
  }
}

}  // namespace
