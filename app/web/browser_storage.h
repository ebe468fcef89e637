// The browser's localStorage as the save's file access: a path is a key and each file one
// value, so a write is whole or not at all; the bytes go to the page and back whole (a damaged
// value with a NUL in it too). A browser that refuses or evicts its storage makes
// reads come back empty and writes fail; the preference store logs that and tries again.
#pragma once

#include "platform/file_access.h"

namespace web {

class BrowserStorage final : public eng::FileAccess {
 public:
  std::optional<std::string> Read(std::string_view path) override;
  bool ReplaceAtomically(std::string_view path, std::string_view data) override;
  bool Exists(std::string_view path) override;
};

}  // namespace web
