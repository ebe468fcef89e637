/*
 * Asks the file system, without creating or changing anything, whether a path can be written and
 * which data folder to use.
 */
#include "desktop/file_checks.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

std::string WhyNotWritable(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    return access(path.c_str(), W_OK) == 0 ? "" : "it may not be written";
  }
  const std::size_t slash = path.rfind('/');
  // The slash is kept, so "/shot.png" gives "/" and not an empty path.
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return "its folder does not exist";
  // Creating a file needs both write and search permission on its folder.
  return access(folder.c_str(), W_OK | X_OK) == 0 ? "" : "its folder may not be written";
}

std::string DataFolder() {
  std::string folder = TT_DATA_DIR;
  if (char* base = SDL_GetBasePath()) {
    const std::string installed = std::string(base) + "../share/tombthumper/data";
    SDL_free(base);
    struct stat st {};
    // The installed folder counts only if it contains a levels folder.
    if (stat((installed + "/levels").c_str(), &st) == 0 && S_ISDIR(st.st_mode)) folder = installed;
  }
  return folder;
}

}  // namespace desktop
