#include "common/save_on_disk.h"

#include "platform/log.h"

namespace app {

// The lock file lives beside the save, so the folder comes first.
const std::string& SaveOnDisk::MadeFolderFor(const std::string& path) {
  EnsureFolder(FolderOf(path));
  return path;
}

SaveOnDisk::SaveOnDisk(DiskFiles& files, const std::string& path)
    : lock_(MadeFolderFor(path)), prefs_(files, path) {
  if (lock_.state() == SaveLock::State::kOwned) RemoveLeftoverTemporaries(path);
  prefs_.Load();
  if (saving()) return;
  prefs_.SetReadOnly();
  eng::Log::Warning("Another copy of the game is using the save '" + path +
                    "'; this copy plays on without saving");
}

}  // namespace app
