/*
 * Hides the star row before the base class starts the opening, and shows the earned stars once it
 * ends.
 */
#include "ui/clear_dialog_init.h"

#include "platform/game_object.h"
#include "ui/stars_module.h"

StarsModule* ClearDialogInit::Stars() const {
  for (std::size_t i = 0; i < gameObject().childCount(); ++i)
    if (auto* module = gameObject().Child(i).GetComponentInChildren<StarsModule>()) return module;
  return nullptr;
}

void ClearDialogInit::Open() {
  // Without this check a repeated Open would hide lit stars, and the base would return early
  // without a new OpenComplete.
  if (_isOpened) return;
  if (StarsModule* row = Stars()) row->Hide();
  Dialog::Open();
}

void ClearDialogInit::OpenComplete() {
  Dialog::OpenComplete();
  if (StarsModule* row = Stars()) row->Show(stars);
}
