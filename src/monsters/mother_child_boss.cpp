/*
 * Takes the wave's speed on the first frame if active, then walks down by elapsed time until
 * outside the bounds.
 */
#include "monsters/mother_child_boss.h"

#include "monsters/monster_bounds.h"
#include "platform/engine.h"
#include "waves/mode_spawner.h"

void MotherChildBOSS::OnFirstFrame() {
  if (!gameObject().ActiveInHierarchy()) return;
  eng::GameObject* spawner = FindModeSpawner(engine());
  reSpawm = spawner;
  // `speed` is a whole number, so a wave speed of 2.7 is kept as 2.
  speed = static_cast<int>(SpeedGeneralOf(spawner, static_cast<float>(speed)));
}

void MotherChildBOSS::OnFrame() {
  eng::GameObject& self = gameObject();
  self.Translate({0, -static_cast<float>(speed) * engine().time().deltaTime(), 0});
  if (OutsideBounds(self.position(), pos, posX, posY)) engine().Remove(self);
}
