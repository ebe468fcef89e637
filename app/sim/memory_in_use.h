// The bytes this program has allocated and not freed, as its allocator counts them: the one
// under the sanitizers when they are on, else the C library's.
#pragma once

#include <cstddef>

namespace sim {

std::size_t MemoryInUse();

}  // namespace sim
