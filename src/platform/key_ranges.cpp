/*
 * Looks a key up by testing the ranges in order, so the first match wins when several fit.
 */
#include "platform/key_ranges.h"

#include <algorithm>

namespace eng {
namespace {

bool IsNumber(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// With a numbered range named "Level", "Level12" matches, but "Level" alone and "Level-1" do not.
bool Matches(const KeyRange& range, std::string_view key) {
  if (!range.numbered) return key == range.name;
  return key.starts_with(range.name) && IsNumber(key.substr(range.name.size()));
}

}  // namespace

const KeyRange* RangeOf(std::span<const KeyRange> ranges, std::string_view key) {
  for (const KeyRange& range : ranges)
    if (Matches(range, key)) return &range;
  return nullptr;
}

}  // namespace eng
