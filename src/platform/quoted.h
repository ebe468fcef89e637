// Outside text (a line of a data file, a name, a link) made safe for one line of a log or a
// terminal: in double quotes, quotes and backslashes escaped, control and non-ASCII bytes as
// \xNN, cut after its first `longest` bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

std::string Quoted(std::string_view text, std::size_t longest = 80);

}  // namespace eng
