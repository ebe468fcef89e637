/*
 * Copies byte by byte, so a UTF-8 character beyond ASCII comes out as several \x escapes.
 */
#include "platform/quoted.h"

namespace eng {

std::string Quoted(std::string_view text, std::size_t longest) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == longest) {
      out += "...";
      break;
    }
    // Unsigned, because a negative char would index before kHex; 0xE9 gives "e", then "9".
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace eng
