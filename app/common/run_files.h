// Recordings from outside: a file (deflated bytes, or a run's text) or the text itself, as the
// command lines take them, read with the size limit before anything is unpacked.
#pragma once

#include <string>

#include "common/run_recording.h"

namespace app {

// `file_or_text` names a file to read, or is a run's text (or a link that carries one).
DecodedRun LoadRun(const std::string& file_or_text);

// The first `largest` + 1 bytes of the file at `path` (one more than allowed shows it is too
// large); nothing when it cannot be read.
std::optional<std::string> ReadLimited(const std::string& path, std::size_t largest);

}  // namespace app
