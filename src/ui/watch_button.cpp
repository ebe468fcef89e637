/*
 * Decides whether a kept run can be offered for what the button stands for, and hands the press to
 * the shared `WatchableRuns::lent`. Both Refresh and Watch go through KeptNow, so what is shown
 * and what a press does follow the same test.
 */
#include "ui/watch_button.h"

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "progress/active_level_btb.h"

WatchButton::WatchButton() {
  RegisterAction("Watch", [this] { Watch(); });
}

WatchableRuns::Kept WatchButton::KeptNow() const {
  const WatchableRuns* runs = WatchableRuns::lent;
  if (!runs) return WatchableRuns::Kept::None;
  // A locked tile shows its padlock where the button would sit, and a level not open is no
  // cleared level with stars to sit beside.
  if (level > 0)
    return level <= ActiveLevelBtb::HighestOpen(engine().prefs()) ? runs->OfLevel(level)
                                                                  : WatchableRuns::Kept::None;
  if (score <= 0) return WatchableRuns::Kept::None;
  return day > 0 ? runs->OfDay(day) : runs->OfScore(scene, score);
}

void WatchButton::Refresh() {
  const WatchableRuns::Kept kept = KeptNow();
  gameObject().SetActive(kept != WatchableRuns::Kept::None);
  if (eng::Button* b = press.get()) b->SetInteractable(kept == WatchableRuns::Kept::Watchable);
  if (eng::GameObject* label = olderLabel.get())
    label->SetActive(kept == WatchableRuns::Kept::Older);
}

void WatchButton::Watch() {
  WatchableRuns* runs = WatchableRuns::lent;
  // Asked again at the press, since the kept run may have changed after the last Refresh.
  if (!runs || KeptNow() != WatchableRuns::Kept::Watchable) return;
  if (level > 0) {
    runs->WatchLevel(level);
  } else if (day > 0) {
    runs->WatchDay(day);
  } else {
    runs->WatchScore(scene, score);
  }
}
