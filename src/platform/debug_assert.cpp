/*
 * Turns a failed check into one line with its meaning, condition and place, sent to both outputs
 * before abort ends the program.
 */
#include "platform/debug_assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log.h"

namespace eng {

void AssertionFailed(const char* condition, const char* what, const char* file, int line) {
  const std::string text = std::string("broken engine invariant: ") + what + " (" + condition +
                           ") at " + file + ":" + std::to_string(line);
  Log::Error(text);
  std::fprintf(stderr, "%s\n", text.c_str());
  std::abort();
}

}  // namespace eng
