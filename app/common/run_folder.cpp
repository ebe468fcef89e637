/*
 * Mirrors a folder of packed runs on a shelf in memory: Load fills the shelf once at the start,
 * Keep adds to both, and Read goes back to the disk for the whole recording. Which runs stay is
 * the shelf's decision; this code deletes the files it names. With writing_ false nothing on disk
 * changes.
 */
#include "common/run_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/run_files.h"
#include "common/run_packing.h"
#include "platform/log.h"
#include "platform/quoted.h"

namespace app {
namespace {

constexpr std::string_view kExtension = ".run";

std::vector<std::string> RunFiles(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // A file named just ".run" is left out, and so is "a.run.damaged", which no longer ends in the
    // extension.
    if (name.size() > kExtension.size() && name.ends_with(kExtension)) names.push_back(name);
  }
  closedir(dir);
  // readdir promises no order; sorting makes the shelf fill alike at each start.
  std::sort(names.begin(), names.end());
  return names;
}

bool Exists(const std::string& path) {
  struct stat about {};
  // lstat also counts a link that leads nowhere, so its name is not taken.
  return lstat(path.c_str(), &about) == 0;
}

}  // namespace

std::string RunFolderBeside(const std::string& save_path) {
  return FolderOf(save_path) + "/replays";
}

RunFolder::RunFolder(DiskFiles& files, std::string folder, DataVersion here, bool writing)
    : files_(files), folder_(std::move(folder)), writing_(writing), shelf_(here) {
  Load();
}

void RunFolder::Load() {
  for (const std::string& name : RunFiles(folder_)) {
    const std::optional<std::string> bytes =
        ReadLimited(folder_ + "/" + name, RunRecording::kLargest);
    // A file over the limit fails in UnpackRun and is set aside like a damaged one.
    const DecodedRun decoded =
        bytes ? UnpackRun(*bytes) : DecodedRun{std::nullopt, "cannot read it"};
    if (!decoded.run) {
      SetAside(name, decoded.error);
      continue;
    }
    shelf_.Add(name, *decoded.run, bytes->size());
  }
}

void RunFolder::SetAside(const std::string& name, const std::string& why) {
  const std::string path = folder_ + "/" + name;
  eng::Log::Warning("The kept run " + eng::Quoted(path, 200) + " is damaged (" + why + ")" +
                    (writing_ ? "; it is set aside" : ""));
  if (!writing_) return;
  std::string aside = path + ".damaged";
  // The names tried are a.run.damaged, a.run.damaged.2, a.run.damaged.3 and so on.
  for (int n = 2; Exists(aside); ++n) aside = path + ".damaged." + std::to_string(n);
  std::rename(path.c_str(), aside.c_str());
}

void RunFolder::Keep(const RunRecording& run) {
  if (!writing_ || run.end == "running") return;
  if (!EnsureFolder(folder_)) {
    eng::Log::Warning("Cannot make the folder of kept runs " + eng::Quoted(folder_, 200));
    return;
  }
  const std::string name = KeptName(run);
  const std::string packed = PackRun(run);
  if (!files_.ReplaceAtomically(folder_ + "/" + name, packed)) {
    eng::Log::Warning("Cannot keep the run " + eng::Quoted(folder_ + "/" + name, 200));
    return;
  }
  // The shelf changes only once the file is in place, so a run that could not be written is not
  // listed.
  for (const std::string& dropped : shelf_.Keep(name, run, packed.size()))
    unlink((folder_ + "/" + dropped).c_str());
}

std::optional<RunRecording> RunFolder::Read(const KeptRun& kept) {
  const std::optional<std::string> bytes =
      ReadLimited(folder_ + "/" + kept.name, RunRecording::kLargest);
  DecodedRun decoded = bytes ? UnpackRun(*bytes) : DecodedRun{std::nullopt, "cannot read it"};
  // Unlike Load, this leaves the file where it is.
  if (!decoded.run)
    eng::Log::Warning("The kept run " + eng::Quoted(kept.name) + " no longer reads (" +
                      decoded.error + ")");
  return std::move(decoded.run);
}

}  // namespace app
