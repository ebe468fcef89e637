// What the fuzz targets share: the shipped data with one file of it replaced by the input under
// test, so that the whole game runs on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/disk_files.h"
#include "platform/resources.h"

namespace fuzz {

class DataWith final : public eng::Resources {
 public:
  DataWith(std::string replaced, std::string_view text)
      : replaced_(std::move(replaced)), text_(text) {}

  std::optional<std::string> LoadText(std::string_view path) override {
    if (path == replaced_) return text_;
    return shipped_.LoadText(path);
  }

 private:
  app::DiskFiles files_;
  eng::FolderResources shipped_{files_, TT_DATA_DIR};
  std::string replaced_;
  std::string text_;
};

inline std::string_view AsText(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
