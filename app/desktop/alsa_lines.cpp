/*
 * Installs a process-wide ALSA error handler that turns each complaint into one debug log line;
 * without TT_HAVE_ALSA the function is an empty stub, so callers need no conditional.
 */
#include "desktop/alsa_lines.h"

#ifdef TT_HAVE_ALSA
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/log.h"
#endif

namespace desktop {

#ifdef TT_HAVE_ALSA
namespace {

void ToTheLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
  // A longer message is cut to 511 characters by vsnprintf.
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  std::string said =
      std::string("ALSA ") + file + ":" + std::to_string(line) + " (" + function + "): " + text;
  if (err != 0) said += std::string(": ") + snd_strerror(err);
  eng::Log::Debug(said);
}

}  // namespace

void SendAlsaLinesToTheLog() {
  snd_lib_error_set_handler(&ToTheLog);
}
#else
void SendAlsaLinesToTheLog() {}
#endif

}  // namespace desktop
