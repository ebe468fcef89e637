/*
 * Looks up the kind tags one after another and stops at the first found on an object.
 */
#include "core/field_kinds.h"

#include <algorithm>
#include <iterator>

#include "platform/engine.h"

bool AnyKindOnField(const eng::Engine& engine) {
  return std::any_of(
      std::begin(kFieldKinds), std::end(kFieldKinds),
      [&engine](std::string_view tag) { return engine.FindWithTag(tag) != nullptr; });
}
