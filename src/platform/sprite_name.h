// Art names interned for the whole run: a small id for quick lookups and comparisons, and the
// name itself, which never moves once interned.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class SpriteName {
 public:
  SpriteName() = default;  // the empty name
  explicit SpriteName(std::string_view name);

  std::uint32_t id() const { return id_; }
  const std::string& str() const;
  operator const std::string&() const { return str(); }
  bool empty() const { return id_ == 0; }
  friend bool operator==(SpriteName a, SpriteName b) { return a.id_ == b.id_; }

 private:
  std::uint32_t id_ = 0;
};

// Remembers the interned form of a name that seldom changes: a comparison per use, a lookup
// only when the name is new.
class SpriteNameCache {
 public:
  SpriteName Get(const std::string& name) {
    if (name != last_) {
      last_ = name;
      interned_ = SpriteName(name);
    }
    return interned_;
  }

 private:
  std::string last_;
  SpriteName interned_;
};

}  // namespace eng
