// The player's save on disk, opened as every front end opens it: its folder made, locked against
// a second copy of the game, what cut-off writes left removed, and loaded. A second copy plays
// on without saving, and says so in the log.
#pragma once

#include <string>

#include "common/disk_files.h"
#include "common/save_lock.h"
#include "platform/file_prefs.h"

namespace app {

class SaveOnDisk {
 public:
  SaveOnDisk(DiskFiles& files, const std::string& path);

  eng::FilePrefs& prefs() { return prefs_; }
  // Whether this copy writes the file (false while another copy of the game owns it).
  bool saving() const { return lock_.state() != SaveLock::State::kTakenByAnother; }

 private:
  static const std::string& MadeFolderFor(const std::string& path);

  SaveLock lock_;
  eng::FilePrefs prefs_;
};

}  // namespace app
