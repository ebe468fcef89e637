/*
 * Builds what a grid spawner works with: the spawn points, the tagged object with its sounds, and
 * the templates. The grid has to exist before Equip, which hands it to the spawner.
 */
#include "scenes/spawner_builders.h"

#include <string>

#include "platform/engine.h"
#include "scenes/field_layout.h"
#include "waves/grid_spawner.h"

namespace spawners {

eng::GameObject& AddSpawnGrid(eng::Engine& engine, float row_gap) {
  eng::GameObject& grid = engine.CreateObject("ThenTranform");
  // Made before the numbered points, so each point's place among the children equals its number.
  engine.CreateObject("Point0", &grid).SetLocalPosition({0, field::kGridFirstRowY, 0});
  for (int n = 1; n <= GridSpawner::kPoints; ++n) {
    const int row = (n - 1) / GridSpawner::kColumns;
    const int column = (n - 1) % GridSpawner::kColumns;
    // The 2.5 centres six columns on x 0; another column count would need another offset. With
    // six, point 8 is in row 1, column 1, at -1.5 gaps.
    const float x = (static_cast<float>(column) - 2.5f) * field::kGridColumnGap;
    const float y = field::kGridFirstRowY + static_cast<float>(row) * row_gap;
    engine.CreateObject("Point" + std::to_string(n), &grid).SetLocalPosition({x, y, 0});
  }
  return grid;
}

eng::GameObject& AddSpawnerObject(eng::Engine& engine, std::string_view tag, bool child_warning) {
  eng::GameObject& holder = engine.CreateObject(std::string(tag));
  holder.SetTag(tag);
  holder.AddComponent<eng::AudioSource>().clip = {"wave"};
  if (child_warning) {
    eng::GameObject& child_sound = engine.CreateObject("ChildSound", &holder);
    child_sound.AddComponent<eng::AudioSource>().clip = {"child_warning"};
  }
  return holder;
}

void Equip(GridSpawner& spawner, eng::GameObject& grid, const templates::MonsterSet& monsters,
           std::vector<eng::Template> bosses) {
  spawner.ThenTranform = &grid;
  spawner.allZombie = monsters.zombies;
  spawner.allBoss = std::move(bosses);
  spawner.dogObject = monsters.dog;
}

}  // namespace spawners
