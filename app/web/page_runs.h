// Kept runs in the page: the page reads them from the browser's database before the game
// starts and hands each over (`Add`); a run kept or dropped later goes back to the page through
// the host calls, which write the database.
#pragma once

#include <map>
#include <string>

#include "common/run_shelf.h"

namespace web {

class PageRuns final : public app::RunKeeper {
 public:
  // `writing` false (another tab has the save): runs are listed, never written.
  PageRuns(app::DataVersion here, bool writing) : shelf_(here), writing_(writing) {}

  // A kept run as the page read it (uncompressed); one that does not read is logged and left.
  void Add(const std::string& name, std::string bytes);

  const app::RunShelf& shelf() const override { return shelf_; }
  void Keep(const app::RunRecording& run) override;
  std::optional<app::RunRecording> Read(const app::KeptRun& kept) override;

 private:
  app::RunShelf shelf_;
  bool writing_;
  std::map<std::string, std::string> bytes_;
};

}  // namespace web
