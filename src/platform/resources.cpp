#include "platform/resources.h"

#include "platform/file_access.h"

namespace eng {

std::optional<std::string> FolderResources::LoadText(std::string_view path) {
  // Resource paths are the game's own names; anything that could climb out of the folder is
  // refused.
  if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/')
    return std::nullopt;
  return files_.Read(folder_ + "/" + std::string(path) + extension_);
}

}  // namespace eng
