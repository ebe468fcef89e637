/*
 * Schedules its object's removal once, on the first frame, so nothing has to run per frame.
 */
#include "monsters/destroy_basic.h"

#include "platform/engine.h"

void DestroyBasic::OnFirstFrame() {
  engine().RemoveAfter(gameObject(), timer);
}
