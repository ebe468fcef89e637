// Component classes by number: finding a component of a class compares small integers, and a
// question about a base class is answered once per pair of classes, then remembered.
#pragma once

#include <cstdint>
#include <type_traits>

namespace eng {

class Component;

using ComponentType = std::uint32_t;

namespace component_type_detail {
ComponentType Next();
// Whether class `of` is a `as`, asked of `sample` (an `of`) with `test` the first time only.
bool IsKind(ComponentType of, ComponentType as, const Component& sample,
            bool (*test)(const Component&));
}  // namespace component_type_detail

// The number of class T, the same for the whole run.
template <class T>
ComponentType ComponentTypeOf() {
  static const ComponentType type = component_type_detail::Next();
  return type;
}

}  // namespace eng
