#include "desktop/options.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "common/human_profile.h"
#include "common/replay.h"

namespace desktop {
namespace {

constexpr int kLastLevel = 100;

// The timed modes by their command-line words, and the scene of each.
constexpr std::pair<std::string_view, std::string_view> kModes[] = {{"survival", "Survival"},
                                                                    {"timerush", "TimeMode"}};

bool ReadMode(const std::string& word, std::string& scene) {
  for (const auto& [name, mode_scene] : kModes)
    if (word == name) return (scene = std::string(mode_scene), true);
  return false;
}

bool ReadVideo(const std::string& word) {
  return word == "plays" || word == "fails" || word == "never";
}

bool ReadInt(const std::string& text, long long low, long long high, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= low && out <= high;
}

// What an option's value must be, for the error when it is not.
std::string Expected(const std::string& option) {
  if (option == "--mode") return "survival or timerush";
  if (option == "--window") return "a size WxH, each from 100 to 8192 pixels (e.g. 1280x720)";
  if (option == "--level") return "a level number from 1 to " + std::to_string(kLastLevel);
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
bool ReadSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  long long w = 0, h = 0;
  if (x == std::string::npos || !ReadInt(text.substr(0, x), 100, 8192, w) ||
      !ReadInt(text.substr(x + 1), 100, 8192, h))
    return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

const char* UsageText() {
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
  o.afterFrames = 60;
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
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--mode") {
      ok = has_value && ReadMode(args[i + 1], o.scene) && (++i, true);
    } else if (arg == "--level") {
      ok = number(1, kLastLevel) && (o.level = static_cast<int>(n), true);
    } else if (arg == "--seed") {
      ok = number(1, 1LL << 62) && (o.seed = static_cast<std::uint64_t>(n), true);
    } else if (arg == "--prefs") {
      ok = text(o.prefsPath);
    } else if (arg == "--fixed-step") {
      o.fixedStep = true;
    } else if (arg == "--screenshot") {
      ok = text(o.screenshot);
    } else if (arg == "--window") {
      ok = has_value && ReadSize(args[i + 1], o.windowWidth, o.windowHeight) && (++i, true);
    } else if (arg == "--after-frames") {
      ok = number(1, 1LL << 30) && (o.afterFrames = static_cast<int>(n), true);
    } else if (arg == "--quit-after") {
      ok = number(1, 1LL << 30) && (o.quitAfter = static_cast<int>(n), true);
    } else if (arg == "--replay") {
      ok = text(o.replay);
    } else if (arg == "--watch") {
      ok = text(o.watch);
    } else if (arg == "--export-run") {
      ok = text(o.exportRun);
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--player") {
      ok = has_value && app::HumanProfileNamed(args[i + 1]) && (o.player = args[++i], true);
    } else if (arg == "--summary") {
      o.summary = true;
    } else if (arg == "--video") {
      ok = has_value && ReadVideo(args[i + 1]) && (o.video = args[++i], true);
    } else if (arg == "--store") {
      ok = has_value && args[i + 1] == "test" && (o.testStore = true, ++i, true);
    } else if (arg == "--ads") {
      ok = has_value && args[i + 1] == "stand-in" && (o.adCards = true, ++i, true);
    } else if (arg == "--ad-count-time") {
      ok = number(0, 1LL << 30) && (o.adCountTime = static_cast<int>(n), true);
    } else {
      return {std::nullopt, "unknown option " + app::Quoted(arg)};
    }
    if (!ok) {
      const std::string got =
          has_value ? ", not " + app::Quoted(args[i + 1]) : ", but nothing follows it";
      return {std::nullopt, arg + " needs " + Expected(arg) + got};
    }
  }
  if (!o.scene.empty() && o.level > 0) return {std::nullopt, "--mode and --level: choose one"};
  if (o.autoplay && !o.player.empty())
    return {std::nullopt, "--autoplay and --player are two players; choose one"};
  return {o, ""};
}

}  // namespace desktop
