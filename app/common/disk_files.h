// Files on a real disk, through POSIX calls, for the desktop front end and the tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_access.h"

namespace app {

class DiskFiles : public eng::FileAccess {
 public:
  std::optional<std::string> Read(std::string_view path) override;
  // Writes `path` + ".tmp", flushes it to the disk, then renames it over `path`.
  bool ReplaceAtomically(std::string_view path, std::string_view data) override;
  bool Exists(std::string_view path) override;
};

// The folder part of a file path: "a/b" for "a/b/c.txt", "." for "c.txt", "/" for "/c.txt".
std::string FolderOf(std::string_view file_path);

// Creates `folder` and every missing parent, like mkdir -p. True when the folder exists after.
bool EnsureFolder(const std::string& folder);

}  // namespace app
