/*
 * Keeps a sprite renderer on the engine's draw list while enabled.
 */
#include "platform/sprite.h"

#include "platform/engine.h"

namespace eng {

void SpriteRenderer::OnEnabled() {
  engine().drawList().Add(*this);
}
void SpriteRenderer::OnDisabled() {
  engine().drawList().Drop(*this);
}

}  // namespace eng
