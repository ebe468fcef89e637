#include "common/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/disk_files.h"

namespace app {

SaveLock::SaveLock(const std::string& save_path) {
  // Two links to one save share one lock.
  const std::string lock_path = FollowLinks(save_path).value_or(save_path) + ".lock";
  // A link or a folder planted in the lock's place makes it unavailable, never owned.
  fd_ = open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::kOwned;
  } else if (fd_ >= 0 && errno == EWOULDBLOCK) {
    state_ = State::kTakenByAnother;
  } else {
    why_ = "'" + lock_path + "': " + std::strerror(errno);
  }
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace app
