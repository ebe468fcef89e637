/*
 * Clip looks for a file named after the clip, checks it and returns its samples; when that fails
 * it synthesizes the clip and writes the file anew. KeptClip and ReadKeptClip are two halves of
 * one format, a text line followed by raw samples. The reader rebuilds the line it expects from
 * the key and the body and compares it whole, so a change to one half must be made in the other.
 */
#include "desktop/sound_cache.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/disk_files.h"
#include "platform/quoted.h"

namespace desktop {
namespace {

constexpr std::string_view kMagic = "tombthumper-clip";
constexpr std::size_t kLargestFile = std::size_t{16} << 20;  // the music is 6.5 MB

std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  // The cast keeps a byte above 0x7f from being sign-extended, which would flip the upper bits of
  // the hash where char is signed.
  for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

std::string KeyOf(std::string_view name) {
  // With version 3, a clip "x" gets the key "3/x", so raising the version makes the older files
  // fail the header comparison.
  return std::to_string(app::kSynthesisVersion) + "/" + std::string(name);
}

// A regular file's bytes, at most kLargestFile of them.
std::optional<std::string> ReadFile(const std::string& path) {
  struct stat info {};
  // A missing file ends here too, and Clip then makes the clip without a note. The size is tested
  // before anything is read into memory.
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::size_t>(info.st_size) > kLargestFile)
    return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::string KeptClip(const app::Pcm& pcm, std::string_view key) {
  std::string samples;
  samples.reserve(pcm.samples.size() * 2);
  for (std::int16_t s : pcm.samples) {
    // Low byte first whatever the machine's own order: -2 is 0xfffe and is stored as fe ff.
    const auto u = static_cast<std::uint16_t>(s);
    samples.push_back(static_cast<char>(u & 0xff));
    samples.push_back(static_cast<char>(u >> 8));
  }
  // Sixteen hex digits and the terminating zero.
  char checksum[17];
  std::snprintf(checksum, sizeof checksum, "%016llx",
                static_cast<unsigned long long>(Checksum(samples)));
  return std::string(kMagic) + " " + std::string(key) + " " + std::to_string(pcm.samples.size()) +
         " " + checksum + "\n" + samples;
}

std::optional<app::Pcm> ReadKeptClip(std::string_view bytes, std::string_view key) {
  // The first newline ends the header; later ones are sample bytes.
  const std::size_t end = bytes.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  char checksum[17];
  std::snprintf(checksum, sizeof checksum, "%016llx",
                static_cast<unsigned long long>(Checksum(bytes.substr(end + 1))));
  // The count comes from the body's length and is never parsed from the header, so a wrong number
  // there cannot set the size of the buffer.
  const std::size_t count = (bytes.size() - end - 1) / 2;
  const std::string head =
      std::string(kMagic) + " " + std::string(key) + " " + std::to_string(count) + " " + checksum;
  // The parity test is needed beside the header: a body of 5 bytes also gives a count of 2, and
  // its checksum could match.
  if (bytes.substr(0, end) != head || (bytes.size() - end - 1) % 2 != 0) return std::nullopt;
  app::Pcm pcm;
  pcm.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto lo = static_cast<unsigned char>(bytes[end + 1 + 2 * i]);
    const auto hi = static_cast<unsigned char>(bytes[end + 2 + 2 * i]);
    pcm.samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
  }
  return pcm;
}

std::string SoundCache::PathOf(std::string_view name) const {
  return folder_ + "/" + std::string(name) + ".clip";
}

app::Pcm SoundCache::Clip(std::string_view name, std::vector<std::string>& notes) const {
  // A name without a category is synthesized on each call and never becomes part of a path.
  if (folder_.empty() || app::CategoryOf(name) == app::Category::kNone)
    return app::Synthesize(name);
  const std::string path = PathOf(name);
  const std::optional<std::string> bytes = ReadFile(path);
  if (bytes) {
    if (std::optional<app::Pcm> kept = ReadKeptClip(*bytes, KeyOf(name))) return std::move(*kept);
    notes.push_back("sound: the kept clip " + eng::Quoted(path) +
                    " is damaged or from another version; it is made again");
  }
  app::Pcm pcm = app::Synthesize(name);
  app::DiskFiles files;
  // Failing to write only adds a note; the caller still gets the clip.
  if (!app::EnsureFolder(folder_) || !files.ReplaceAtomically(path, KeptClip(pcm, KeyOf(name))))
    notes.push_back("sound: cannot keep the clip in " + eng::Quoted(path));
  return pcm;
}

}  // namespace desktop
