/*
 * Turns text into percent-encoded pieces for links and tells whether a finished link may be opened
 * outside the game. IsOutsideLink tests the raw text and encodes nothing, so a link built with an
 * unescaped blank is refused.
 */
#include "platform/url.h"

#include <algorithm>
#include <cctype>

namespace eng {
namespace {

bool KeptAsItIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '*';
}

// Only the letters of `url` are lowered, so `scheme` has to come in lower case. The size test runs
// first and keeps std::equal from reading past the end of a short `url`.
bool StartsWithScheme(std::string_view url, std::string_view scheme) {
  return url.size() > scheme.size() &&
         std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

std::string EscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (KeptAsItIs(c)) {
      out += ch;
    } else {
      out += '%';
      // The slash, byte 0x2F, takes digits 2 and 15 and becomes "%2F".
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string EscapeAddress(std::string_view address) {
  // Splitting at the last "@" turns "a@b@c" into "a%40b@c".
  const auto at = address.rfind('@');
  if (at == std::string_view::npos) return EscapeURL(address);
  return EscapeURL(address.substr(0, at)) + "@" + EscapeURL(address.substr(at + 1));
}

bool IsOutsideLink(std::string_view url) {
  const bool scheme = StartsWithScheme(url, "http://") || StartsWithScheme(url, "https://") ||
                      StartsWithScheme(url, "mailto:");
  return scheme && std::none_of(url.begin(), url.end(), [](char ch) {
           const auto c = static_cast<unsigned char>(ch);
           return c <= 0x20 || c >= 0x7f;
         });
}

}  // namespace eng
