#include "ui/watch_button.h"

#include "platform/game_object.h"
#include "progress/watchable_runs.h"

WatchButton::WatchButton() {
  RegisterAction("Watch", [this] { Watch(); });
}

bool WatchButton::Watchable() const {
  const WatchableRuns* runs = WatchableRuns::lent;
  if (!runs) return false;
  return level > 0 ? runs->HasLevel(level) : score > 0 && runs->HasScore(scene, score);
}

void WatchButton::Refresh() {
  gameObject().SetActive(Watchable());
}

void WatchButton::Watch() {
  WatchableRuns* runs = WatchableRuns::lent;
  if (!runs || !Watchable()) return;
  if (level > 0) {
    runs->WatchLevel(level);
  } else {
    runs->WatchScore(scene, score);
  }
}
