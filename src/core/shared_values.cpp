/*
 * Owners' constructors fill one registry, kept sorted by name, which reset and hash then walk from
 * front to back. The hash input therefore depends on names and values, not on the order of
 * start-up.
 */
#include "core/shared_values.h"

#include <algorithm>

namespace {

// Built on first use, so that owners may register from any translation unit's start-up.
std::vector<SharedValue>& Registry() {
  static std::vector<SharedValue> values;
  return values;
}

}  // namespace

SharedValues::SharedValues(std::initializer_list<SharedValue> values) {
  std::vector<SharedValue>& registry = Registry();
  for (const SharedValue& value : values) {
    // Finds the first entry not below the new name: with "A" and "C" present, "B" goes in at the
    // place of "C".
    const auto at = std::lower_bound(
        registry.begin(), registry.end(), value.name(),
        [](const SharedValue& a, std::string_view name) { return a.name() < name; });
    if (at != registry.end() && at->name() == value.name()) continue;
    // The entry is copied, but its functions still refer to the owner's own field.
    registry.insert(at, value);
  }
}

const std::vector<SharedValue>& RegisteredSharedValues() {
  return Registry();
}

void ResetSharedValues() {
  for (const SharedValue& value : Registry()) value.Reset();
}

void HashSharedValues(SharedValueSink& sink) {
  for (const SharedValue& value : Registry()) {
    if (!value.hashed()) continue;
    sink.Text(value.name());
    value.Hash(sink);
  }
}
