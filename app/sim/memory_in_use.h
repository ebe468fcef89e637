// The bytes this program has allocated and not freed, as its allocator counts them: the one
// under the sanitizers when they are on, else the C library's (its heap and the large blocks
// it maps on their own).
#pragma once

#include <cstddef>

namespace sim {

std::size_t MemoryInUse();

}  // namespace sim
