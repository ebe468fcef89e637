#include "common/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/disk_files.h"

namespace app {

SaveLock::SaveLock(const std::string& save_path)
    // Two links to one save share one lock.
    : path_(FollowLinks(save_path).value_or(save_path) + ".lock") {
  // A link or a folder planted in the lock's place makes it unavailable, never owned.
  constexpr int kFlags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
  fd_ = open(path_.c_str(), kFlags | O_EXCL, 0600);
  made_ = fd_ >= 0;
  if (!made_ && errno == EEXIST) fd_ = open(path_.c_str(), kFlags, 0600);
  if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::kOwned;
  } else if (fd_ >= 0 && errno == EWOULDBLOCK) {
    state_ = State::kTakenByAnother;
  } else {
    why_ = "'" + path_ + "': " + std::strerror(errno);
  }
}

void SaveLock::Abandon() {
  // Removed while still held: a copy that opened it meanwhile found it taken.
  if (made_ && state_ == State::kOwned) unlink(path_.c_str());
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  state_ = State::kUnavailable;
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace app
