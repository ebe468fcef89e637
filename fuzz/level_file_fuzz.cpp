// Fuzz target: a level file. Every input is read by the game's own reader, which keeps each
// value in its range and writes only short printable log lines; then a round of those values
// (one wave, the last and hardest, for a sample of the sets of values) is played by the
// autoplayer and held to the bounds of round_check.h.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_data.h"
#include "platform/log.h"
#include "round_check.h"
#include "waves/level_manager.h"

namespace {

// Children, dogs, every boss and the huge boss can all come at this level.
constexpr int kLevel = 45;
constexpr int kPlayedWaves = 1;
// Most inputs give values not seen before: a round is played for one set of values in this many,
// so that the reader meets over a thousand inputs a second.
constexpr std::size_t kOneSetIn = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  eng::LogCapture log;
  LevelManager reader;
  reader.ProcessLoadDataToEachLevel(fuzz::AsText(data, size));
  reader.KeepPlayable();
  std::string played;  // the values as a level file, of one wave
  for (const LevelValue& v : LevelValues()) {
    int value = reader.*v.field;
    fuzz::Check(value >= v.lowest && value <= v.highest);
    if (v.field == &LevelManager::timesWaveInt) value = std::min(value, kPlayedWaves);
    played += std::string(v.key) + " " + std::to_string(value) + "\n";
  }
  fuzz::CheckPrintable(log.lines());
  if (!fuzz::ToPlay(played, kOneSetIn)) return 0;
  fuzz::DataWith round("levels/" + std::to_string(kLevel), played);
  fuzz::PlayBoundedRound({.level = kLevel}, kPlayedWaves, round);
  return 0;
}
