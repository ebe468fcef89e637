/*
 * Schedules the removal once and fades the sprite separately on each frame, replacing any tint it
 * had with white.
 */
#include "monsters/destroy_object.h"

#include "platform/engine.h"
#include "platform/sprite.h"

void DestroyObject::OnFirstFrame() {
  engine().RemoveAfter(gameObject(), timer);
}

void DestroyObject::OnFrame() {
  if (auto* picture = gameObject().GetComponent<eng::SpriteRenderer>())
    picture->color = {1, 1, 1, a};
  a -= 0.01f;
}
