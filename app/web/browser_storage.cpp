/*
 * Passes the save's file calls on to the page, copying each path into a std::string because the
 * host functions take a NUL-terminated key.
 */
#include "web/browser_storage.h"

#include <cstdlib>
#include <string>

#include "web/host.h"

namespace web {

std::optional<std::string> BrowserStorage::Read(std::string_view path) {
  int length = 0;
  char* bytes = tt_host_storage_get(std::string(path).c_str(), &length);
  if (!bytes) return std::nullopt;
  std::string taken(bytes, static_cast<std::size_t>(length));
  // Freed after the copy, which holds bytes of its own.
  std::free(bytes);
  return taken;
}

bool BrowserStorage::ReplaceAtomically(std::string_view path, std::string_view data) {
  return tt_host_storage_set(std::string(path).c_str(), data.data(),
                             static_cast<int>(data.size())) != 0;
}

bool BrowserStorage::Exists(std::string_view path) {
  return tt_host_storage_has(std::string(path).c_str()) != 0;
}

}  // namespace web
