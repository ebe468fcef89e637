// The kinds that count as being on the field: the wave check and the level clear wait for each
// of them (a burrowed boss, tagged otherwise, does not count).
#pragma once

#include <string_view>

#include "core/tags.h"

namespace eng {
class Engine;
}

inline constexpr std::string_view kFieldKinds[] = {
    tags::kZombie, tags::kDog,   tags::kCapYellow,   tags::kGhosts,
    tags::kHuge,   tags::kChild, tags::kChildZombie, tags::kMotherChild};

// Whether any active object carries one of those kind tags.
bool AnyKindOnField(const eng::Engine& engine);
