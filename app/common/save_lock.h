// Keeps a second copy of the game off a save that one copy is using: an advisory lock on
// "<save>.lock", held while this object lives and let go by the system when the process ends,
// however it ends. Only the copy that holds it may write the save.
#pragma once

#include <string>

namespace app {

class SaveLock {
 public:
  enum class State {
    kOwned,           // this copy may write the save
    kTakenByAnother,  // another running copy holds it
    kUnavailable,     // the lock cannot be had (a read-only folder, something planted there)
  };

  explicit SaveLock(const std::string& save_path);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  State state() const { return state_; }
  // Lets go of the lock, and removes its file when this copy made it: for a save that proved
  // not to be one, which no copy will write.
  void Abandon();
  // While unavailable: the lock file and what the system said of it, for a log line.
  const std::string& why() const { return why_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool made_ = false;  // this copy made the lock file
  State state_ = State::kUnavailable;
  std::string why_;
};

}  // namespace app
