// The 100 level buttons of the menu's level table, pages of four by five across a page view's
// content; each entry's first child is the button (named by its level number, locked until
// the table opens it), whose first three children are its stars; a hard level's button also
// carries a small badge ("Hard").
#pragma once

#include <set>

#include "core/saved_keys.h"

class ActiveLevelBtb;

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace level_table {

inline constexpr int kLevels = keys::kLevels;
inline constexpr int kColumns = 4;
inline constexpr int kRows = 5;

// Fills `grid` (sized here to hold every page of `page_width`) and the table's list; each
// button calls "ChooseLevel" of `manager` with itself; the `hard` levels get their badge.
void AddLevelButtons(eng::Engine& engine, eng::GameObject& grid, float page_width,
                     ActiveLevelBtb& table, eng::GameObject& manager,
                     const std::set<int>& hard = {});

}  // namespace level_table
