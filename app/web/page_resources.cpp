/*
 * Fetches game data from the page, adding .txt when the last part of the path has no dot; dots in
 * folder names do not count.
 */
#include "web/page_resources.h"

#include <string>

#include "web/host.h"
#include "web/host_text.h"

namespace web {

std::optional<std::string> PageResources::LoadText(std::string_view path) {
  if (!eng::IsResourcePath(path)) return std::nullopt;
  std::string name(path);
  const std::size_t slash = name.rfind('/');
  if (name.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos) name += ".txt";
  return TakeHostText(tt_host_resource(name.c_str()));
}

}  // namespace web
