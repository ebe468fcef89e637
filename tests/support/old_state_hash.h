// The state hash as it stood before the shared values were registered by their owners: it hashes
// fifteen named shared values and the kills. Kept for the test that the game still plays the
// same seeded runs alike: the figures this hash gave then are golden.
#pragma once

#include <cstdint>

namespace eng {
class Engine;
class MemoryPrefs;
}  // namespace eng

namespace tt_test {

std::uint64_t OldStateHash(eng::Engine& engine, const eng::MemoryPrefs& prefs);

}  // namespace tt_test
