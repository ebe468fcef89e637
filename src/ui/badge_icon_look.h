// A picture on a badge or card (an achievement's icon, a mode's): in full colour once the badge
// shows its unlocked picture, grey and dim while it shows the locked one, so that what is locked
// looks locked.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class BadgeIconLook : public eng::Component {
 public:
  static constexpr eng::Color kLocked{0.55f, 0.55f, 0.6f, 0.6f};

  eng::Ref<eng::Image> badge;  // the badge under the icon
  std::string lockedSprite;    // the badge's picture while locked

  void OnFrame() override;
};
