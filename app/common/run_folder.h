// Kept runs on disk: one packed file a run in a folder beside the save ("replays/"), written as
// the save is (a new file, flushed, renamed into place), listed on the shelf when the game
// starts. A file that does not read is set aside ("<name>.damaged", never over an earlier one)
// with a log line; a run of another version stays listed and cannot be watched.
#pragma once

#include <optional>
#include <string>

#include "common/disk_files.h"
#include "common/run_shelf.h"

namespace app {

class RunFolder final : public RunKeeper {
 public:
  // `writing` false (another copy of the game owns the save): runs are listed, never written.
  RunFolder(DiskFiles& files, std::string folder, DataVersion here, bool writing);

  const RunShelf& shelf() const override { return shelf_; }
  // Keeps a round that has ended, and drops what no longer fits.
  void Keep(const RunRecording& run) override;
  // The whole recording of a kept run; nothing (and a log line) when it no longer reads.
  std::optional<RunRecording> Read(const KeptRun& kept) override;

 private:
  void Load();
  void SetAside(const std::string& name, const std::string& why);

  DiskFiles& files_;
  std::string folder_;
  bool writing_;
  RunShelf shelf_;
};

// The folder of kept runs beside the save at `save_path`.
std::string RunFolderBeside(const std::string& save_path);

}  // namespace app
