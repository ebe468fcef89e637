// The range a saved value must lie in, by key: a key named in full, or a name followed by a
// plain decimal number ("Level" + N). A store loads values outside their range held to it.
#pragma once

#include <span>
#include <string_view>

namespace eng {

struct KeyRange {
  std::string_view name;
  bool numbered = false;  // the keys are `name` followed by a decimal number
  int least = 0;
  int most = 0;
};

// The range of `key` in `ranges`, or nullptr when none is given for it.
const KeyRange* RangeOf(std::span<const KeyRange> ranges, std::string_view key);

}  // namespace eng
