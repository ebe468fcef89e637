// Resources by path: texts such as level files, provided by each front end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whether `path` may name a resource of the game's data: not empty, not absolute, and nothing
// ("..") that could climb out of its folder.
bool IsResourcePath(std::string_view path);

class Resources {
 public:
  virtual ~Resources() = default;
  // The text resource at `path` (e.g. "levels/12"), or nothing when there is none.
  virtual std::optional<std::string> LoadText(std::string_view path) = 0;
};

// Text resources found in a folder through the front end's file access; a name without an
// extension ("levels/12") takes the folder's default one (".txt").
class FileAccess;
class FolderResources final : public Resources {
 public:
  FolderResources(FileAccess& files, std::string folder, std::string extension = ".txt")
      : files_(files), folder_(std::move(folder)), extension_(std::move(extension)) {}
  std::optional<std::string> LoadText(std::string_view path) override;

 private:
  FileAccess& files_;
  std::string folder_;
  std::string extension_;
};

}  // namespace eng
