/*
 * Looks keys up by string_view, building a std::string only when inserting a new one.
 */
#include "platform/prefs.h"

namespace eng {

int MemoryPrefs::GetInt(std::string_view key, int default_value) const {
  auto it = values_.find(key);
  return it == values_.end() ? default_value : it->second;
}

void MemoryPrefs::SetInt(std::string_view key, int value) {
  // Counts every call, even one that writes the value already held.
  ++changes_;
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
}

bool MemoryPrefs::HasKey(std::string_view key) const {
  return values_.contains(key);
}

}  // namespace eng
