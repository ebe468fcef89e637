// Templates of the monsters and what they leave behind.
#pragma once

#include <string>

#include "platform/template.h"

namespace templates {

// How one kind of walking zombie looks and where it may go.
struct ZombieLook {
  std::string name;     // e.g. "Zombie1"
  std::string art;      // art folder, e.g. "zombie1" for "zombie1/walk"
  float speed = 1;      // used when no spawner gives the wave speed
  float pos = -6.5f;    // lowest y
  float posX = 3.6f;    // farthest x from the middle
  float posY = 14.5f;   // highest y
};

// A corpse: a picture that fades out over 100 frames and goes after `seconds`.
eng::Template Corpse(std::string sprite, float seconds);
// A walking zombie with its two corpses (touch and lightning) and its meat warning sign.
eng::Template Zombie(const ZombieLook& look);

}  // namespace templates
