#include "common/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace app {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// True when `path` is a folder afterwards, made now or already there.
bool MakeFolder(const std::string& path) {
  return mkdir(path.c_str(), 0755) == 0 || IsFolder(path);
}

// Writes all of `data` to `path` and forces it to the disk before closing.
bool WriteDurably(const std::string& path, std::string_view data) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), file) == data.size();
  ok = std::fflush(file) == 0 && ok;
  ok = fsync(fileno(file)) == 0 && ok;
  return std::fclose(file) == 0 && ok;
}

// Makes a rename inside `folder` survive a power cut; best effort, as some file systems
// cannot sync a folder.
void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::optional<std::string> DiskFiles::Read(std::string_view path) {
  std::FILE* file = std::fopen(std::string(path).c_str(), "rb");
  if (!file) return std::nullopt;
  std::string content;
  char buffer[4096];
  size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, count);
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return content;
}

bool DiskFiles::ReplaceAtomically(std::string_view path, std::string_view data) {
  std::string target(path);
  std::string temp = target + ".tmp";
  if (!WriteDurably(temp, data) || std::rename(temp.c_str(), target.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

bool DiskFiles::Exists(std::string_view path) {
  struct stat info;
  if (stat(std::string(path).c_str(), &info) == 0) return true;
  // Only a clear "not there" counts as absent; any other failure may hide a file.
  return errno != ENOENT && errno != ENOTDIR;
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
