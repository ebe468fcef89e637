/*
 * Turns the command line into a filled SimOptions or one error text, never both. A single pass
 * takes the options from left to right through an OptionReader, and the first unknown option or
 * refused value ends it, with Expected wording what the value should have been. Rules between
 * options are checked after the pass, so their order on the line does not matter.
 */
#include "sim/sim_options.h"

#include <set>

#include "common/human_profile.h"
#include "common/option_reader.h"
#include "common/play_modes.h"
#include "core/saved_keys.h"
#include "progress/utc_date.h"

namespace sim {
namespace {

// What an option's value must be, for the error when it is not.
std::string Expected(const std::string& option) {
  if (option == "--mode") return "level, survival or timerush";
  if (option == "--level") return "a level number from 1 to " + std::to_string(keys::kLevels);
  if (option == "--player") return "casual, average or expert";
  if (option == "--seed") return "a whole number from 1 to 2^62";
  if (option == "--frames" || option == "--longest-round") return "a number of frames from 1 on";
  if (option == "--watch") return "a recording's file or its text";
  if (option == "--daily") return "a date from 1970-01-02 on, as 2026-12-26 (or none, for today)";
  if (option == "--replay" || option == "--prefs" || option == "--record") return "a file path";
  // Plain switches leave ok true and never get here; this catches an option with a value that has
  // no wording above.
  return "a value (see --help)";
}

}  // namespace

// The limits, defaults and exit statuses in this text are typed by hand. Change them together with
// keys::kLevels, the defaults in SimOptions and the returns in main.cpp.
const char* SimUsageText() {
  return "usage: tombthumper-sim [options]\n"
         "Plays the game with no window and no sound, at steps of 1/60 s, as fast as it can,\n"
         "and prints one summary line.\n"
         "  --mode MODE      level (default), survival or timerush\n"
         "  --level N        play level N (1 to 100; default 1)\n"
         "  --seed N         seed of the random draws (default 1)\n"
         "  --autoplay       a simple player taps the monsters, spares the child and holds the\n"
         "                   huge boss\n"
         "  --player KIND    a human-like player plays: casual, average or expert (its reaction,\n"
         "                   pace, aim and fingers; its own draws, seeded from --seed)\n"
         "  --replay FILE    play back timed touches (the format of tombthumper --replay)\n"
         "  --frames N       play exactly N frames, an ended round staying on screen (default:\n"
         "                   until the round ends, at most one simulated hour)\n"
         "  --repeat         rounds follow one another until --frames run out: the next level\n"
         "                   after a clear, the same round again otherwise\n"
         "  --longest-round N  with --repeat: a round still on after N frames starts again\n"
         "  --check-flat     with --repeat: fail when live objects, routines or memory at the\n"
         "                   start of a round keep growing over the run\n"
         "  --prefs PATH     keep the saved game in PATH (default: in memory only)\n"
         "  --record FILE    write the first round's recording to FILE\n"
         "  --daily [DATE]   play the daily challenge of DATE (UTC, as 2026-12-26; default\n"
         "                   today): a time rush on the day's own seed\n"
         "  --watch RUN      play a recording (a file, or its text) back and check it: the\n"
         "                   summary line it ends on; fails when it is damaged (1), from\n"
         "                   another version of the game (4) or does not end as it claims (5)\n"
         "  --json           print the summary as JSON\n"
         "  --help\n"
         "Exit status: 0 played, 1 a file could not be read, 2 bad command line, 3 growth,\n"
         "4 a recording of another version, 5 a recording that does not match.\n";
}

ParsedSim ParseSimOptions(const std::vector<std::string>& args) {
  SimOptions o;
  app::OptionReader read(args);
  // The names as typed, since a value cannot tell: --level 1 leaves the same level as no --level
  // at all.
  std::set<std::string> given;
  while (read.Next()) {
    const std::string& arg = read.option();
    given.insert(arg);
    long long n = 0;
    bool ok = true;
    if (arg == "--help") {
      // Does not end the pass: a bad option elsewhere on the line still gives its error instead of
      // the help.
      o.help = true;
    } else if (arg == "--mode") {
      std::string mode;
      // The same lookup checks the word and then converts it, so the dereference has a value. The
      // comma expression makes the assignment yield true, and && skips it when the read failed,
      // here and in the branches below.
      ok = read.Text(mode, [](const std::string& word) { return app::SceneOfMode(word); }) &&
           (o.scene = std::string(*app::SceneOfMode(mode)), true);
    } else if (arg == "--level") {
      ok = read.Number(1, keys::kLevels, n) && (o.level = static_cast<int>(n), true);
    } else if (arg == "--seed") {
      // 2^62 fits a signed 64-bit long long, where 2^63 would overflow.
      ok = read.Number(1, 1LL << 62, n) && (o.seed = static_cast<std::uint64_t>(n), true);
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--player") {
      // Run looks the profile up again by this name, so an unknown name has to be refused here.
      ok = read.Text(o.player, app::HumanProfileNamed);
    } else if (arg == "--replay") {
      ok = read.Text(o.replay);
    } else if (arg == "--frames") {
      // Starts from 1 because 0 in the field means until the round ends.
      ok = read.Number(1, 1LL << 40, n) && (o.frames = n, true);
    } else if (arg == "--repeat") {
      o.repeat = true;
    } else if (arg == "--longest-round") {
      ok = read.Number(1, 1LL << 40, n) && (o.longestRound = n, true);
    } else if (arg == "--check-flat") {
      o.checkFlat = true;
    } else if (arg == "--prefs") {
      ok = read.Text(o.prefsPath);
    } else if (arg == "--record") {
      ok = read.Text(o.record);
    } else if (arg == "--watch") {
      ok = read.Text(o.watch);
    } else if (arg == "--daily") {
      // Set first, so that --daily followed by no value keeps today; a date then replaces it,
      // 2026-12-26 giving day 20813.
      o.day = kToday;
      std::string date;
      // Day 0, 1970-01-01, would read as no daily round in SimOptions, so it is refused along with
      // text that does not parse, which value_or also turns into 0.
      auto a_day = [](const std::string& text) { return utc_date::ParseDay(text).value_or(0) > 0; };
      if (read.ValueFollows())
        ok = read.Text(date, a_day) && (o.day = *utc_date::ParseDay(date), true);
    } else if (arg == "--json") {
      o.json = true;
    } else {
      return {std::nullopt, read.Unknown()};
    }
    if (!ok) return {std::nullopt, read.Refused(Expected(arg))};
  }
  // Nonzero covers both a date and kToday, which is -1.
  if (o.day != 0 && (given.count("--mode") || given.count("--level") || given.count("--seed")))
    return {std::nullopt,
            "--daily is a time rush on the day's own seed; leave out --mode, "
            "--level and --seed"};
  if (o.autoplay && !o.player.empty())
    return {std::nullopt, "--autoplay and --player are two players; choose one"};
  if (!o.record.empty() && o.repeat)
    return {std::nullopt, "--record records one round, not --repeat"};
  // With frames at 0 a repeating run would have no end, since a finished round is followed by
  // another.
  if (o.repeat && o.frames == 0) return {std::nullopt, "--repeat needs --frames"};
  if ((o.checkFlat || o.longestRound > 0) && !o.repeat)
    return {std::nullopt, "--check-flat and --longest-round need --repeat"};
  return {o, ""};
}

}  // namespace sim
