// Templates of the monsters, their corpses and the pickups, built from the monster tuning.
#pragma once

#include <string>
#include <vector>

#include "platform/template.h"
#include "scenes/monster_tuning.h"

namespace templates {

// A corpse: a picture that fades out over 100 frames and goes after `seconds` (pooled).
eng::Template Corpse(const std::string& sprite, float seconds);
// A pickup of kind "Brain" or "Time", which stays `seconds` on the field.
eng::Template Pickup(const std::string& kind, float seconds);

eng::Template Zombie(const MonsterValues& values, float corpse_seconds);
eng::Template Dog(const MonsterValues& values, eng::Vec3 dirCheo, float corpse_seconds);
// A cap boss (tag "CapYellow") named and drawn by its values: the yellow cap or a variant.
eng::Template CapYellow(const BurrowValues& values, float corpse_seconds);
eng::Template Ghosts(const BurrowValues& values, float corpse_seconds);
eng::Template Huge(const HugeValues& values, const std::vector<eng::Template>& drops);
eng::Template Child(const MonsterValues& values, float corpse_seconds);
eng::Template ChildZombie(const MonsterValues& values, float corpse_seconds);
eng::Template Mother(const MonsterValues& values, const eng::Template& child, float corpse_seconds);

// Every template a play scene's spawner can name; the monsters and their corpses are pooled.
struct MonsterSet {
  std::vector<eng::Template> zombies;
  eng::Template dog;
  eng::Template child;
  std::vector<eng::Template> bosses;  // in boss-range order; the huge boss at entry 5
};
MonsterSet BuildMonsterSet(const MonsterTuning& tuning);

}  // namespace templates
