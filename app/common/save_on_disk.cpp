#include "common/save_on_disk.h"

#include <sys/stat.h>

#include "core/saved_ranges.h"
#include "platform/log.h"

namespace app {
namespace {

bool IsLink(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

SaveOnDisk::SaveOnDisk(DiskFiles& files, const std::string& path)
    : prefs_(files, path, keys::SavedRanges()) {
  if (const std::string refused = files.Refusal(path); !refused.empty()) {
    PlayWithoutSaving("The save '" + path + "' is not used: " + refused,
                      eng::SaveTrouble::kNotASave);
    return;
  }
  // The lock file lives beside the save, so the folder comes first.
  EnsureFolder(FolderOf(path));
  lock_.emplace(path);
  if (lock_->state() == SaveLock::State::kOwned) RemoveLeftoverTemporaries(path);
  if (IsLink(path)) prefs_.RefuseForeignFiles();
  prefs_.Load();
  if (!prefs_.writable()) {  // what stands there is not a save after all: no lock is kept for it
    lock_->Abandon();
    return;
  }
  if (lock_->state() == SaveLock::State::kTakenByAnother) {
    PlayWithoutSaving("Another copy of the game is using the save '" + path + "'",
                      eng::SaveTrouble::kAnotherCopy);
  } else if (lock_->state() == SaveLock::State::kUnavailable) {
    PlayWithoutSaving("The save '" + path + "' cannot be locked (" + lock_->why() + ")",
                      eng::SaveTrouble::kCannotWrite);
  }
}

void SaveOnDisk::PlayWithoutSaving(const std::string& why, eng::SaveTrouble trouble) {
  prefs_.SetReadOnly();
  prefs_.Raise(trouble);
  eng::Log::Warning(why + "; this copy plays on without saving");
}

}  // namespace app
