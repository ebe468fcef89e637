// Keeps a second copy of the game off a save that one copy is using: an advisory lock on
// "<save>.lock", held while this object lives and let go by the system when the process ends,
// however it ends.
#pragma once

#include <string>

namespace app {

class SaveLock {
 public:
  enum class State {
    kOwned,           // this copy may write the save
    kTakenByAnother,  // another running copy holds it
    kUnavailable,     // the lock file cannot be made (a read-only folder, say)
  };

  explicit SaveLock(const std::string& save_path);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::kUnavailable;
};

}  // namespace app
