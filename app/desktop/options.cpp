/*
 * Turns the command line into an Options value or an error message, and holds the usage text.
 * ParseOptions walks the arguments with an OptionReader and checks each value as it is read, by a
 * number range or by one of the small tests below. The first bad option ends the parsing with a
 * message, built from Expected when it is the value that was refused. Combinations are judged
 * after the last argument, so the order of options does not matter.
 */
#include "desktop/options.h"

#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "common/human_profile.h"
#include "common/option_reader.h"
#include "common/play_modes.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"

namespace desktop {
namespace {

// The timed modes by their words: a level is asked for with --level.
bool IsTimedMode(const std::string& word) {
  // A word without a scene is refused as well as the level's own scene, so --mode cannot start a
  // level without its number.
  const auto scene = app::SceneOfMode(word);
  return scene && *scene != scenes::kLevel;
}

bool IsVideo(const std::string& word) {
  // Words accepted here must also be known to ModeOf in outside_services.cpp, which takes one it
  // does not know as "plays".
  return word == "plays" || word == "fails" || word == "never";
}

// What an option's value must be, for the error when it is not.
std::string Expected(const std::string& option) {
  // An option that takes a value needs its line here, or its error falls back to the general
  // wording at the end. The ranges named must be kept in step with those in ParseOptions; only the
  // level limit follows its constant.
  if (option == "--mode") return "survival or timerush";
  if (option == "--window") return "a size WxH, each from 100 to 8192 pixels (e.g. 1280x720)";
  if (option == "--level") return "a level number from 1 to " + std::to_string(keys::kLevels);
  if (option == "--player") return "casual, average or expert";
  if (option == "--seed") return "a whole number from 1 to 2^62";
  if (option == "--after-frames" || option == "--quit-after") return "a number of frames from 1 on";
  if (option == "--video") return "plays, fails or never";
  if (option == "--ad-count-time") return "a number of seconds from 0 on";
  if (option == "--watch") return "a recording's file or its text";
  if (option == "--store") return "test";
  if (option == "--ads") return "stand-in";
  if (option == "--prefs" || option == "--screenshot" || option == "--replay" ||
      option == "--export-run")
    return "a file path";
  return "a value (see --help)";
}

// "WxH", each from 100 to 8192 pixels.
std::optional<std::pair<int, int>> SizeOf(const std::string& text) {
  // Splits at the first x: "1280x720" gives "1280" and "720", hence 1280 and 720, while "50x720"
  // is refused because 50 is below 100.
  const std::size_t x = text.find('x');
  long long w = 0, h = 0;
  if (x == std::string::npos || !app::ReadInt(std::string_view(text).substr(0, x), 100, 8192, w) ||
      !app::ReadInt(std::string_view(text).substr(x + 1), 100, 8192, h))
    return std::nullopt;
  // The limit of 8192 has been checked by now, so both numbers fit an int.
  return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

const char* UsageText() {
  // This is plain text, so a changed default or range in ParseOptions has to be changed here by
  // hand, such as the 60 frames of --after-frames.
  return "usage: tombthumper [options]\n"
         "  --mode MODE            survival or timerush (once it is open) instead of starting in\n"
         "                         the menu\n"
         "  --level N              play level N (1 to 100, once it is open) instead of starting\n"
         "                         in the menu\n"
         "  --seed N               seed of the random draws (default: from the clock)\n"
         "  --prefs PATH           keep the saved game in PATH instead of the user data folder\n"
         "  --fixed-step           every frame lasts 1/60 s (repeatable runs)\n"
         "  --screenshot FILE      write a PNG of the screen after --after-frames N frames, then "
         "quit\n"
         "  --after-frames N       frames to draw before the screenshot (default 60)\n"
         "  --window WxH           open the window at this size (default: as it was last time)\n"
         "  --quit-after N         quit after N frames\n"
         "  --replay FILE          play back timed touches: one per line, 'frame finger phase x "
         "y',\n"
         "                         phase down|move|up, x and y in pixels of the 720x1280 screen\n"
         "                         from its top-left corner; '#' starts a comment\n"
         "  --autoplay             a simple player taps the monsters, spares the child and holds\n"
         "                         the huge boss\n"
         "  --player KIND          a human-like player plays, as a casual, average or expert\n"
         "                         player would (its own draws, seeded from --seed)\n"
         "  --summary              at the end, print the run's summary line, as\n"
         "                         tombthumper-sim --json does (with --fixed-step, the same\n"
         "                         seed and touches give the same state hash)\n"
         "  --video MODE           the short breaks that stand in for rewarded videos: plays\n"
         "                         (default), fails or never (never ready); runs with\n"
         "                         --autoplay, --replay or --summary have none unless asked\n"
         "  --store test           sell the brain packs through the test store, which charges\n"
         "                         nothing (without it there is no store and no packs)\n"
         "  --ads stand-in         show a stand-in card for each advertisement (without it\n"
         "                         there are none)\n"
         "  --ad-count-time N      seconds between two advertisements after a level clear\n"
         "                         (default 60)\n"
         "  --watch RUN            watch a recorded run (a file, or the text a link carries)\n"
         "  --export-run FILE      write the text of a kept run to FILE and quit: the best of\n"
         "                         --level N or --mode, else the newest\n"
         "  --help, --version\n"
         "Keys: F11 fullscreen, Escape back.\n";
}

Parsed ParseOptions(const std::vector<std::string>& args) {
  Options o;
  // The struct's own default is 0, so the 60 frames promised by the usage text are set here.
  o.afterFrames = 60;
  app::OptionReader read(args);
  while (read.Next()) {
    const std::string& arg = read.option();
    long long n = 0;
    std::string word;
    bool ok = true;
    // Help and version only set a flag and the loop goes on, so a bad option after --help still
    // gives an error.
    if (arg == "--help") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--mode") {
      // The && stores a value only once it has been read and accepted, and the comma makes the
      // whole expression true whatever was assigned. What is kept here is the scene's name, not
      // the word typed.
      ok = read.Text(word, IsTimedMode) && (o.scene = std::string(*app::SceneOfMode(word)), true);
    } else if (arg == "--level") {
      // The range starts at 1 because a level of 0 means that none was asked for; the check after
      // the loop relies on that.
      ok = read.Number(1, keys::kLevels, n) && (o.level = static_cast<int>(n), true);
    } else if (arg == "--seed") {
      // A seed of 0 stands for one drawn from the clock, so it cannot be asked for by number.
      ok = read.Number(1, 1LL << 62, n) && (o.seed = static_cast<std::uint64_t>(n), true);
    } else if (arg == "--prefs") {
      ok = read.Text(o.prefsPath);
    } else if (arg == "--fixed-step") {
      o.fixedStep = true;
    } else if (arg == "--screenshot") {
      ok = read.Text(o.screenshot);
    } else if (arg == "--window") {
      // SizeOf serves twice, first as the test of the text and then for its two numbers, so the
      // dereference never meets an empty result.
      ok = read.Text(word, SizeOf) &&
           (std::tie(o.windowWidth, o.windowHeight) = *SizeOf(word), true);
    } else if (arg == "--after-frames") {
      // The upper limit of 2^30 is 1073741824, which still fits an int.
      ok = read.Number(1, 1LL << 30, n) && (o.afterFrames = static_cast<int>(n), true);
    } else if (arg == "--quit-after") {
      ok = read.Number(1, 1LL << 30, n) && (o.quitAfter = static_cast<int>(n), true);
    } else if (arg == "--replay") {
      ok = read.Text(o.replay);
    } else if (arg == "--watch") {
      ok = read.Text(o.watch);
    } else if (arg == "--export-run") {
      ok = read.Text(o.exportRun);
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--player") {
      ok = read.Text(o.player, app::HumanProfileNamed);
    } else if (arg == "--summary") {
      o.summary = true;
    } else if (arg == "--video") {
      ok = read.Text(o.video, IsVideo);
    } else if (arg == "--store") {
      // The assignment itself yields true, so no comma is needed as it is for numbers and names.
      ok =
          read.Text(word, [](const std::string& w) { return w == "test"; }) && (o.testStore = true);
    } else if (arg == "--ads") {
      ok = read.Text(word, [](const std::string& w) { return w == "stand-in"; }) &&
           (o.adCards = true);
    } else if (arg == "--ad-count-time") {
      // Zero is accepted as a real waiting time; the -1 that Options starts with is what means
      // "not given".
      ok = read.Number(0, 1LL << 30, n) && (o.adCountTime = static_cast<int>(n), true);
    } else {
      return {std::nullopt, read.Unknown()};
    }
    if (!ok) return {std::nullopt, read.Refused(Expected(arg))};
  }
  // A scene and a level each decide where the game starts, so having both leaves no single answer.
  if (!o.scene.empty() && o.level > 0) return {std::nullopt, "--mode and --level: choose one"};
  if (o.autoplay && !o.player.empty())
    return {std::nullopt, "--autoplay and --player are two players; choose one"};
  return {o, ""};
}

}  // namespace desktop
