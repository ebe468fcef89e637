#include "sim/memory_in_use.h"

#include <malloc.h>

// Present only in a build with AddressSanitizer, whose allocator replaces the C library's.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime's own name
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace sim {

std::size_t MemoryInUse() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
#ifdef __EMSCRIPTEN__
  const struct mallinfo info = mallinfo();
  return static_cast<std::size_t>(info.uordblks) + static_cast<std::size_t>(info.hblkhd);
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;  // large blocks are mapped apart from the heap
#endif
}

}  // namespace sim
