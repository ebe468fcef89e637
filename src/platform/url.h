// Text made safe for a link: the standard form encoding (UTF-8 bytes, letters, digits and
// "-_.*" kept, everything else as %XX) with a blank written as %20.
#pragma once

#include <string>
#include <string_view>

namespace eng {

std::string EscapeURL(std::string_view text);

}  // namespace eng
