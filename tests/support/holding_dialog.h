// Closes the dialog that holds the monsters back (a story dialog, the lucky reward, ...) with
// its button, as a player would: once it has opened and its buttons take presses.
#pragma once

#include "common/autoplayer.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "ui/ui_story_manager.h"

namespace tt_test {

// Frames of `frame` seconds run until the button takes presses (a second at most); false when no
// dialog holds the monsters or none could be closed.
inline bool CloseHoldingDialog(eng::Engine& engine, float frame) {
  const UIStoryManager* story = UIStoryManager::_instance.get();
  if (!story || !story->holdingDialog()) return false;
  eng::Button* ok = app::HoldingDialogButton(engine);
  for (int i = 0; !ok && i < 60; ++i, ok = app::HoldingDialogButton(engine)) engine.RunFrame(frame);
  if (ok) ok->Click();
  return ok != nullptr;
}

}  // namespace tt_test
