// A text the page handed over (host.h), taken into a string and freed.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace web {

inline std::optional<std::string> TakeHostText(char* text) {
  if (!text) return std::nullopt;
  std::string taken(text);
  std::free(text);
  return taken;
}

}  // namespace web
