// The range of every saved value, in one table: a save loads each value held to its key's range
// (levels 1 to 101, stars 0 to 3, settings 0 or 1, counters 0 and up). A new key adds its row.
#pragma once

#include <span>

#include "platform/key_ranges.h"

namespace keys {

std::span<const eng::KeyRange> SavedRanges();

}  // namespace keys
