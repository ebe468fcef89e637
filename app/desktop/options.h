// The desktop game's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Options {
  std::string scene;       // --mode: "Survival" or "TimeMode"; empty: the menu or --level
  int level = 0;           // 0: start in the menu
  std::uint64_t seed = 0;  // 0: drawn from the clock
  std::string prefsPath;   // empty: the per-user data folder
  bool fixedStep = false;  // every frame lasts 1/60 s, for repeatable runs
  std::string screenshot;  // write a PNG after `afterFrames` frames, then quit
  int afterFrames = 0;
  int windowWidth = 0;  // --window WxH; 0: the remembered size, or one that fits the display
  int windowHeight = 0;
  int quitAfter = 0;      // quit after this many frames (0: run until closed)
  std::string replay;     // timed touches to play back
  std::string watch;      // a recording (a file, or its text) to watch instead of playing
  std::string exportRun;  // write a kept run's text to this file, then quit
  bool autoplay = false;
  std::string player;    // --player casual|average|expert: a human-like player plays
  bool summary = false;  // print the run's summary line (as tombthumper-sim --json) at the end
  // The local rewarded videos: "plays", "fails" or "never" (never ready); empty: they play in
  // a game, and runs that must match the headless runner (autoplay, replay, summary) have none.
  std::string video;
  int adCountTime = -1;    // seconds between interstitials; below 0: the game's default
  bool testStore = false;  // --store test: the packs are sold by the test store (nothing charged)
  bool adCards = false;    // --ads stand-in: a stand-in card for each interstitial
  bool help = false;
  bool version = false;
};

// The options, or an error message for a bad command line.
struct Parsed {
  std::optional<Options> options;
  std::string error;
};
Parsed ParseOptions(const std::vector<std::string>& args);

const char* UsageText();

}  // namespace desktop
