// The planned hard levels, from the data file "hard_levels.json" ({"hardLevels": [12, 17]}):
// the few levels clearly harder than their neighbours, each marked on its button in the level
// table.
#pragma once

#include <set>
#include <string_view>

namespace eng {
class Resources;
}

// The levels listed, each from 1 to 100; what is not a level is logged and left out.
std::set<int> ParseHardLevels(std::string_view json);
// The same from the data file; none (logged) when it is missing.
std::set<int> LoadHardLevels(eng::Resources& resources);
