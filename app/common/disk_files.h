// Files on a real disk, through POSIX calls, for the desktop front end and the tests. What it
// creates is its user's alone (files 0600, folders 0700); a file it replaces keeps its mode.
// It reads and replaces only regular files (or links to them), and reads at most 4 MiB: a
// folder, a device, a FIFO or a file larger than that is refused, never read or replaced.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_access.h"

namespace app {

class DiskFiles : public eng::FileAccess {
 public:
  static constexpr std::size_t kLargestFile = std::size_t{4} << 20;

  std::optional<std::string> Read(std::string_view path) override;
  // Writes a new temporary file beside the target (a unique name, created exclusively, so no
  // planted file or link is ever written through), flushes it to the disk, then renames it over
  // the target. A target that is a symbolic link is written through: the file it leads to is
  // replaced and the link stays.
  bool ReplaceAtomically(std::string_view path, std::string_view data) override;
  bool Exists(std::string_view path) override;
  std::string Refusal(std::string_view path) override;
};

// The path that `path` leads to through symbolic links (itself when it is none); nothing for a
// loop of links.
std::optional<std::string> FollowLinks(std::string path);

// Removes the temporary files that writes cut off by a crash left beside `path`. Only the copy
// of the game that holds the save's lock may call it, since no other write can be under way.
void RemoveLeftoverTemporaries(const std::string& path);

// The folder part of a file path: "a/b" for "a/b/c.txt", "." for "c.txt", "/" for "/c.txt".
std::string FolderOf(std::string_view file_path);

// Creates `folder` and every missing parent, like mkdir -p. True when the folder exists after.
bool EnsureFolder(const std::string& folder);

}  // namespace app
