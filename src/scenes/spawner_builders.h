// What the play scenes' spawners are built from: the spawn grid above the top edge, the
// spawner's object with its sounds, and the monster templates it draws from.
#pragma once

#include <string_view>
#include <vector>

#include "scenes/field_layout.h"
#include "scenes/monster_templates.h"

class GridSpawner;

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace spawners {

// Five rows of six points above the top edge; child 0 is a spare the spawner never uses.
eng::GameObject& AddSpawnGrid(eng::Engine& engine, float row_gap = field::kGridRowGap);
// The spawner's object, named and tagged `tag`, with the wave sound and, when `child_warning`,
// a first child object that sounds while a child is on the field.
eng::GameObject& AddSpawnerObject(eng::Engine& engine, std::string_view tag, bool child_warning);
// The grid and the ordinary kinds, the dog and `bosses` in boss-range order.
void Equip(GridSpawner& spawner, eng::GameObject& grid, const templates::MonsterSet& monsters,
           std::vector<eng::Template> bosses);

}  // namespace spawners
