#include "platform/resources.h"

#include "platform/file_access.h"

namespace eng {

bool IsResourcePath(std::string_view path) {
  return !path.empty() && path.find("..") == std::string_view::npos && path.front() != '/';
}

std::optional<std::string> FolderResources::LoadText(std::string_view path) {
  // Resource paths are the game's own names; anything that could climb out of the folder is
  // refused.
  if (!IsResourcePath(path)) return std::nullopt;
  // A name without an extension of its own ("levels/12") takes the folder's default one.
  const std::size_t slash = path.rfind('/');
  const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const bool has_extension = file.find('.') != std::string_view::npos;
  return files_.Read(folder_ + "/" + std::string(path) + (has_extension ? "" : extension_));
}

}  // namespace eng
