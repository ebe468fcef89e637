#include "sim/sim_options.h"

#include <charconv>

#include "common/human_profile.h"
#include "common/play_modes.h"
#include "common/replay.h"
#include "scenes/round_ui.h"

namespace sim {
namespace {

bool ReadInt(const std::string& text, long long low, long long high, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= low && out <= high;
}

// What an option's value must be, for the error when it is not.
std::string Expected(const std::string& option) {
  if (option == "--mode") return "level, survival or timerush";
  if (option == "--level")
    return "a level number from 1 to " + std::to_string(round_ui::kLastLevel);
  if (option == "--player") return "casual, average or expert";
  if (option == "--seed") return "a whole number from 1 to 2^62";
  if (option == "--frames" || option == "--longest-round") return "a number of frames from 1 on";
  if (option == "--watch") return "a recording's file or its text";
  if (option == "--replay" || option == "--prefs" || option == "--record") return "a file path";
  return "a value (see --help)";
}

}  // namespace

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
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    long long n = 0;
    auto number = [&](long long low, long long high) {
      return has_value && ReadInt(args[i + 1], low, high, n) && (++i, true);
    };
    auto text = [&](std::string& out) {
      return has_value && !args[i + 1].empty() && (out = args[++i], true);
    };
    bool ok = true;
    if (arg == "--help") {
      o.help = true;
    } else if (arg == "--mode") {
      const auto scene = has_value ? app::SceneOfMode(args[i + 1]) : std::nullopt;
      ok = scene && (o.scene = std::string(*scene), ++i, true);
    } else if (arg == "--level") {
      ok = number(1, round_ui::kLastLevel) && (o.level = static_cast<int>(n), true);
    } else if (arg == "--seed") {
      ok = number(1, 1LL << 62) && (o.seed = static_cast<std::uint64_t>(n), true);
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--player") {
      ok = has_value && app::HumanProfileNamed(args[i + 1]) && (o.player = args[++i], true);
    } else if (arg == "--replay") {
      ok = text(o.replay);
    } else if (arg == "--frames") {
      ok = number(1, 1LL << 40) && (o.frames = n, true);
    } else if (arg == "--repeat") {
      o.repeat = true;
    } else if (arg == "--longest-round") {
      ok = number(1, 1LL << 40) && (o.longestRound = n, true);
    } else if (arg == "--check-flat") {
      o.checkFlat = true;
    } else if (arg == "--prefs") {
      ok = text(o.prefsPath);
    } else if (arg == "--record") {
      ok = text(o.record);
    } else if (arg == "--watch") {
      ok = text(o.watch);
    } else if (arg == "--json") {
      o.json = true;
    } else {
      return {std::nullopt, "unknown option " + app::Quoted(arg)};
    }
    if (!ok) {
      const std::string got =
          has_value ? ", not " + app::Quoted(args[i + 1]) : ", but nothing follows it";
      return {std::nullopt, arg + " needs " + Expected(arg) + got};
    }
  }
  if (o.autoplay && !o.player.empty())
    return {std::nullopt, "--autoplay and --player are two players; choose one"};
  if (!o.record.empty() && o.repeat)
    return {std::nullopt, "--record records one round, not --repeat"};
  if (o.repeat && o.frames == 0) return {std::nullopt, "--repeat needs --frames"};
  if ((o.checkFlat || o.longestRound > 0) && !o.repeat)
    return {std::nullopt, "--check-flat and --longest-round need --repeat"};
  return {o, ""};
}

}  // namespace sim
