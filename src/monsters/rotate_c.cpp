/*
 * Turns its object by elapsed time, so the spin does not depend on the frame rate.
 */
#include "monsters/rotate_c.h"

#include "platform/engine.h"

void RotateC::OnFrame() {
  gameObject().Rotate(speed * engine().time().deltaTime());
}
