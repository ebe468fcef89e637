// An achievement's icon on its badge: in full colour once the badge shows its unlocked picture,
// grey and dim while it shows the locked one, so that a locked achievement looks locked.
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
