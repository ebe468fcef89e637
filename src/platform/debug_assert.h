// Checks of the engine's invariants (handles, the component lists, the order of a frame's
// phases). They are on in debug builds and in the sanitizer build, where a broken one stops the
// program with the check and its place; release builds compile them out, and never evaluate
// the condition.
#pragma once

#if defined(TT_SANITIZE) || !defined(NDEBUG)
#define TT_DEBUG_CHECKS 1
#define TT_ASSERT(condition, what)    \
  ((condition) ? static_cast<void>(0) \
               : ::eng::AssertionFailed(#condition, what, __FILE__, __LINE__))
#else
#define TT_DEBUG_CHECKS 0
#define TT_ASSERT(condition, what) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif

namespace eng {

// Writes the broken check to the log and to the standard error, then aborts.
[[noreturn]] void AssertionFailed(const char* condition, const char* what, const char* file,
                                  int line);

}  // namespace eng
