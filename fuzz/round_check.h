// What the fuzz targets that play hold every round to: it ends within a bound, a monster leaves
// the field only by a kill or through the round controller's area at the bottom edge (costing a
// heart), and a level is cleared only once its waves have been released and the field is empty. A
// breach stops the fuzzer (a trap), leaving the input that caused it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/play_run.h"

namespace eng {
class Resources;
}

namespace fuzz {

// Frames one wave may take: the slowest monster's walk from the top row of spawn points past the
// bottom edge (19.6 world units at 0.5 a second), its longest time underground and its longest
// hold, with room to spare.
inline constexpr std::int64_t kFramesPerWave = std::int64_t{60} * 60;

// Plays `settings` (with the autoplayer) until the round ends, at most `waves` x kFramesPerWave
// frames, and traps on any breach.
void PlayBoundedRound(app::RunSettings settings, int waves, eng::Resources& resources);

// Whether to play the round of the values `key` names: once for each set of values in a process
// (a round of the same values plays the same again), and only for one set in `oneIn`, chosen by
// the values themselves, so an input always does the same and a fault found reproduces.
bool ToPlay(const std::string& key, std::size_t oneIn = 1);

// Traps unless `ok`.
void Check(bool ok);

// Traps unless every line is short and carries no control byte to the terminal.
void CheckPrintable(const std::vector<std::string>& lines);

}  // namespace fuzz
