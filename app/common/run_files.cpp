/*
 * Reads a run from a file or from the text itself and leaves the decoding to RunFromText and
 * UnpackRun.
 */
#include "common/run_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/run_packing.h"

namespace app {
namespace {

// Deflated bytes in zlib's format start with 0x78; a run's text never does.
bool LooksPacked(const std::string& bytes) {
  return !bytes.empty() && static_cast<unsigned char>(bytes[0]) == 0x78;
}

}  // namespace

std::optional<std::string> ReadLimited(const std::string& path, std::size_t largest) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat about {};
  // Checked on the open file, so it is the very file that is read; folders and devices are
  // refused.
  if (fstat(fd, &about) != 0 || !S_ISREG(about.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  ssize_t got = 0;
  // The first block past `largest` ends the loop, so up to 65536 bytes too many can come back;
  // UnpackRun refuses such a size.
  while (bytes.size() <= largest && (got = read(fd, buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<std::size_t>(got));
  close(fd);
  if (got < 0) return std::nullopt;
  return bytes;
}

DecodedRun LoadRun(const std::string& file_or_text) {
  struct stat about {};
  // What names no file is taken as text.
  if (stat(file_or_text.c_str(), &about) != 0) return RunFromText(file_or_text);
  const std::optional<std::string> bytes = ReadLimited(file_or_text, RunRecording::kLargest);
  if (!bytes) return {std::nullopt, "cannot read it"};
  return LooksPacked(*bytes) ? UnpackRun(*bytes) : RunFromText(*bytes);
}

}  // namespace app
