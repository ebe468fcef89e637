// A recording's two outside forms: deflated bytes (zlib's format, as kept on disk) and the text
// that a link carries, those bytes in base64url. Both are refused when they are larger than a
// recording can be, before anything is inflated, and inflating stops at that size too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/run_recording.h"

namespace app {

std::string PackRun(const RunRecording& run);  // deflated
DecodedRun UnpackRun(std::string_view packed);

std::string RunText(const RunRecording& run);  // base64url of the deflated bytes
// A run's text, with or without the page's "...#run=" before it; blanks around it are ignored.
DecodedRun RunFromText(std::string_view text);

// Base64url without padding; nothing for a text with any other character.
std::string ToBase64Url(std::string_view bytes);
std::optional<std::string> FromBase64Url(std::string_view text);

}  // namespace app
