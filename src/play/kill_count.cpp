#include "play/kill_count.h"

#include <algorithm>
#include <iterator>

#include "core/field_kinds.h"
#include "core/saved_counter.h"

void KillCount::Add(std::string_view kind) {
  if (std::find(std::begin(kFieldKinds), std::end(kFieldKinds), kind) == std::end(kFieldKinds))
    return;
  auto it = byKind.try_emplace(std::string(kind), 0).first;
  it->second = SaturatingAdd(it->second, 1);
}
