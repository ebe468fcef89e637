// Files kept in a map, for tests: counts writes, and can fail or cut off the next writes.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/file_access.h"

namespace tt_test {

class MemoryFiles : public eng::FileAccess {
 public:
  std::optional<std::string> Read(std::string_view path) override {
    auto it = files.find(path);
    if (it == files.end() || unreadable.contains(path)) return std::nullopt;
    return it->second;
  }

  // Like a disk: the data goes to `path` + ".tmp" first and only then replaces the file.
  bool ReplaceAtomically(std::string_view path, std::string_view data) override {
    ++writes;
    if (fail_writes > 0) {
      --fail_writes;
      return false;
    }
    std::string temp = std::string(path) + ".tmp";
    if (cut_off_next_write) {
      // The process died halfway through the temp file: the file itself is untouched.
      cut_off_next_write = false;
      files[temp] = std::string(data.substr(0, data.size() / 2));
      return false;
    }
    files.erase(temp);
    files.insert_or_assign(std::string(path), std::string(data));
    return true;
  }

  bool Exists(std::string_view path) override { return files.contains(path); }

  // The file's content, or "<absent>" so that a failed expectation reads clearly.
  std::string Content(std::string_view path) const {
    auto it = files.find(path);
    return it == files.end() ? "<absent>" : it->second;
  }

  std::map<std::string, std::string, std::less<>> files;
  std::set<std::string, std::less<>> unreadable;  // present, but Read fails
  int writes = 0;                                 // every ReplaceAtomically call
  int fail_writes = 0;                            // this many next writes fail, changing nothing
  bool cut_off_next_write = false;
};

}  // namespace tt_test
