// Tells the player, once each, what keeps their progress from being kept (the store's
// troubles: a second copy of the game, a save that cannot be written or used, a damaged save set
// aside): a short notice over everything, for a few seconds of real time, so that it shows on a
// paused game too. Touches pass through it. One for the whole run, kept across scene loads (a
// copy built by a later scene removes itself).
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/prefs.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class SaveNotice : public eng::Component {
 public:
  static constexpr float kSeconds = 4;

  eng::ObjectRef notice;  // hidden until a trouble is raised
  eng::Ref<eng::Text> line;

  void OnFirstFrame() override;
  void OnFrame() override;

  // What the notice says of a trouble.
  static std::string_view Says(eng::SaveTrouble trouble);

 private:
  void Show(eng::SaveTrouble trouble);

  unsigned shown_ = 0;  // the troubles told so far
  float left_ = 0;      // seconds the notice still shows
};
