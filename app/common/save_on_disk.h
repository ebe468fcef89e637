// The player's save on disk, opened as every front end opens it: refused when what stands at
// its place is not a regular file, its folder made, locked against a second copy of the game,
// what cut-off writes left removed, and loaded with every value held to its range (through a
// link, only a file that is a save). A copy that may not write it (another copy holds the lock,
// the lock cannot be had) plays on without saving, says why in the log and raises the trouble
// on the store, so the game can tell the player.
#pragma once

#include <optional>
#include <string>

#include "common/disk_files.h"
#include "common/save_lock.h"
#include "platform/file_prefs.h"

namespace app {

class SaveOnDisk {
 public:
  SaveOnDisk(DiskFiles& files, const std::string& path);

  eng::FilePrefs& prefs() { return prefs_; }
  // Whether this copy may write the file (it holds the lock on a save file).
  bool saving() const {
    return lock_ && lock_->state() == SaveLock::State::kOwned && prefs_.writable();
  }

 private:
  void PlayWithoutSaving(const std::string& why, eng::SaveTrouble trouble);

  eng::FilePrefs prefs_;
  std::optional<SaveLock> lock_;
};

}  // namespace app
