// How the core reaches files: each front end implements this (disk, browser storage, memory).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

class FileAccess {
 public:
  virtual ~FileAccess() = default;

  // The whole content of the file, or nothing when it cannot be read.
  virtual std::optional<std::string> Read(std::string_view path) = 0;
  // Replaces the file so that a reader sees either the old content or all of `data`, never a
  // mix, even when the write is cut off. Returns false when the file could not be replaced.
  virtual bool ReplaceAtomically(std::string_view path, std::string_view data) = 0;
  // Whether something is stored at `path`, even when it cannot be read. Lets a caller tell a
  // file that is absent from one it must not overwrite blindly.
  virtual bool Exists(std::string_view path) { return Read(path).has_value(); }
  // Why what stands at `path` is refused, in a few words for a log line ("it is a FIFO, not a
  // regular file"); empty when nothing is known against it.
  virtual std::string Refusal(std::string_view /*path*/) { return {}; }
};

}  // namespace eng
