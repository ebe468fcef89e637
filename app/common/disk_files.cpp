#include "common/disk_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>

namespace app {
namespace {

constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;
constexpr int kMostLinks = 40;  // as the system follows them
// Temporary files are "<file>.tmp-" and six random characters.
constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::size_t kTempRandom = 6;

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// True when `path` is a folder afterwards, made now or already there.
bool MakeFolder(const std::string& path) {
  return mkdir(path.c_str(), kFolderMode) == 0 || IsFolder(path);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode a new version of `path` gets: the one it has now, or the user's alone.
mode_t ModeFor(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  return kFileMode;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates a temporary file for `target` and writes `data` to it, forced to the disk; its name,
// or nothing when any step failed (and then no temporary file is left).
std::optional<std::string> WriteTemporary(const std::string& target, std::string_view data) {
  std::string temp = target + std::string(kTempInfix) + std::string(kTempRandom, 'X');
  const int fd = mkostemp(temp.data(), O_CLOEXEC);  // O_EXCL, mode 0600
  if (fd < 0) return std::nullopt;
  const mode_t mode = ModeFor(target);
  bool ok = WriteAll(fd, data);
  ok = (mode == kFileMode || fchmod(fd, mode) == 0) && ok;
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (!ok) {
    unlink(temp.c_str());
    return std::nullopt;
  }
  return temp;
}

// Makes a rename inside `folder` survive a power cut; best effort, as some file systems
// cannot sync a folder.
void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// What a file that is not a regular one is, for a log line.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// Reads at most one byte past the limit: a file that grows while it is read is measured by
// what it gives.
std::optional<std::string> ReadAll(int fd) {
  std::string content;
  char buffer[65536];
  while (content.size() <= DiskFiles::kLargestFile) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return content;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return std::nullopt;
}

}  // namespace

// Opened without waiting (a FIFO would hold the game until someone writes to it), then looked
// at: only a regular file is read.
std::optional<std::string> DiskFiles::Read(std::string_view path) {
  const int fd = open(std::string(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info;
  std::optional<std::string> content;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) content = ReadAll(fd);
  close(fd);
  return content;
}

std::string DiskFiles::Refusal(std::string_view path) {
  const std::string name(path);
  if (!FollowLinks(name)) return "it is a loop of links";
  struct stat info;
  if (stat(name.c_str(), &info) != 0) return {};
  if (!S_ISREG(info.st_mode)) return "it is " + KindOf(info.st_mode) + ", not a regular file";
  if (static_cast<std::uintmax_t>(info.st_size) > kLargestFile)
    return "it is larger than " + std::to_string(kLargestFile >> 20) + " MiB";
  if (access(name.c_str(), R_OK) != 0) return "it may not be read";
  return {};
}

bool DiskFiles::ReplaceAtomically(std::string_view path, std::string_view data) {
  const std::optional<std::string> target = FollowLinks(std::string(path));
  if (!target) return false;
  struct stat info;
  if (stat(target->c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return false;
  const std::optional<std::string> temp = WriteTemporary(*target, data);
  if (!temp) return false;
  if (std::rename(temp->c_str(), target->c_str()) != 0) {
    unlink(temp->c_str());
    return false;
  }
  SyncFolder(FolderOf(*target));
  return true;
}

bool DiskFiles::Exists(std::string_view path) {
  struct stat info;
  if (stat(std::string(path).c_str(), &info) == 0) return true;
  // Only a clear "not there" counts as absent; any other failure may hide a file.
  return errno != ENOENT && errno != ENOTDIR;
}

std::optional<std::string> FollowLinks(std::string path) {
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    char target[PATH_MAX];
    const ssize_t size = readlink(path.c_str(), target, sizeof target);
    if (size < 0) return path;  // not a link (or not there yet)
    if (static_cast<std::size_t>(size) == sizeof target) return std::nullopt;
    const std::string next(target, static_cast<std::size_t>(size));
    path = next.starts_with('/') ? next : FolderOf(path) + "/" + next;
  }
  return std::nullopt;
}

void RemoveLeftoverTemporaries(const std::string& path) {
  const std::optional<std::string> target = FollowLinks(path);
  if (!target) return;
  const std::string folder = FolderOf(*target);
  const std::string prefix = NameOf(*target) + std::string(kTempInfix);
  DIR* listing = opendir(folder.c_str());
  if (!listing) return;
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name.size() == prefix.size() + kTempRandom && name.starts_with(prefix))
      unlink((folder + "/" + name).c_str());
  }
  closedir(listing);
}

std::string FolderOf(std::string_view file_path) {
  size_t slash = file_path.find_last_of('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(file_path.substr(0, slash));
}

bool EnsureFolder(const std::string& folder) {
  for (size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    if (!MakeFolder(folder.substr(0, slash))) return false;
  }
  return MakeFolder(folder);
}

}  // namespace app
