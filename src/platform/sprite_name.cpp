#include "platform/sprite_name.h"

#include <deque>
#include <unordered_map>

namespace eng {
namespace {

// The keys of `ids` view the strings held in `byId`, so those must never move or go. Id 0 is the
// empty name.
struct Names {
  std::deque<std::string> byId{std::string()};  // a deque never moves what it holds
  std::unordered_map<std::string_view, std::uint32_t> ids;
};

Names& Table() {
  static Names names;
  return names;
}

}  // namespace

SpriteName::SpriteName(std::string_view name) {
  if (name.empty()) return;
  Names& t = Table();
  auto it = t.ids.find(name);
  if (it != t.ids.end()) {
    id_ = it->second;
    return;
  }
  // The size before appending is the index the new name gets, which str() relies on.
  id_ = static_cast<std::uint32_t>(t.byId.size());
  t.byId.emplace_back(name);
  t.ids.emplace(t.byId.back(), id_);
}

const std::string& SpriteName::str() const {
  return Table().byId[id_];
}

}  // namespace eng
