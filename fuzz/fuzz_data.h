// What the fuzz targets share: the shipped data with some of its files replaced (by the input
// under test, say), so that the whole game runs on them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/disk_files.h"
#include "platform/resources.h"

namespace fuzz {

class DataWith final : public eng::Resources {
 public:
  DataWith(const std::string& replaced, std::string_view text) { Replace(replaced, text); }

  void Replace(const std::string& path, std::string_view text) {
    replaced_.insert_or_assign(path, std::string(text));
  }

  std::optional<std::string> LoadText(std::string_view path) override {
    if (auto it = replaced_.find(path); it != replaced_.end()) return it->second;
    return shipped_.LoadText(path);
  }

 private:
  app::DiskFiles files_;
  eng::FolderResources shipped_{files_, TT_DATA_DIR};
  std::map<std::string, std::string, std::less<>> replaced_;
};

inline std::string_view AsText(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
