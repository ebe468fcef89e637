#include "web/browser_storage.h"

#include <string>

#include "web/host.h"
#include "web/host_text.h"

namespace web {

std::optional<std::string> BrowserStorage::Read(std::string_view path) {
  return TakeHostText(tt_host_storage_get(std::string(path).c_str()));
}

bool BrowserStorage::ReplaceAtomically(std::string_view path, std::string_view data) {
  return tt_host_storage_set(std::string(path).c_str(), data.data(),
                             static_cast<int>(data.size())) != 0;
}

bool BrowserStorage::Exists(std::string_view path) {
  return tt_host_storage_has(std::string(path).c_str()) != 0;
}

}  // namespace web
