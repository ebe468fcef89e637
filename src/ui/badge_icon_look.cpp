/*
 * Compares the badge's picture with the locked one on every frame, but recolours the icon only
 * when the colour differs.
 */
#include "ui/badge_icon_look.h"

#include "platform/game_object.h"

void BadgeIconLook::OnFrame() {
  const eng::Image* under = badge.get();
  auto* icon = gameObject().GetComponent<eng::Image>();
  if (!under || !icon) return;
  const eng::Color look = under->sprite() == lockedSprite ? kLocked : eng::Color{1, 1, 1, 1};
  if (icon->color() != look) icon->SetColor(look);
}
