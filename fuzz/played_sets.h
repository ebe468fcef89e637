// The sets of values a fuzz target has played in this process. Each is remembered by a 64-bit
// hash of its key (a key can be a whole replay's touches), so memory stays flat however long the
// keys are; after kMostKept sets it starts afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_set>

namespace fuzz {

class PlayedSets {
 public:
  static constexpr std::size_t kMostKept = 1 << 20;

  // Whether the set that `key` names is new here; it is remembered from now on.
  bool Insert(std::string_view key) {
    if (hashes_.size() >= kMostKept) hashes_.clear();
    return hashes_.insert(std::hash<std::string_view>{}(key)).second;
  }

 private:
  std::unordered_set<std::uint64_t> hashes_;
};

}  // namespace fuzz
