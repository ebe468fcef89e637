/*
 * Holds the kept runs twice under one name: shelf_ lists them and decides what to drop, while
 * bytes_ has the encoded form that Read decodes on demand. Add and Keep update both.
 */
#include "web/page_runs.h"

#include "platform/log.h"
#include "platform/quoted.h"
#include "web/host.h"

namespace web {

void PageRuns::Add(const std::string& name, std::string bytes) {
  app::DecodedRun decoded = app::DecodeRun(bytes);
  if (!decoded.run) {
    eng::Log::Warning("The kept run " + eng::Quoted(name) + " is damaged (" + decoded.error + ")");
    return;
  }
  // The size is taken before the move below empties bytes.
  shelf_.Add(name, *decoded.run, bytes.size());
  bytes_[name] = std::move(bytes);
}

void PageRuns::Keep(const app::RunRecording& run) {
  if (!writing_) return;
  const std::string name = app::KeptName(run);
  std::string bytes = app::EncodeRun(run);
  tt_host_keep_run(name.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()),
                   static_cast<int>(bytes.size()));
  // Whatever the shelf drops must leave the page's database and bytes_ too, or the three would
  // disagree.
  for (const std::string& dropped : shelf_.Keep(name, run, bytes.size())) {
    tt_host_drop_run(dropped.c_str());
    bytes_.erase(dropped);
  }
  bytes_[name] = std::move(bytes);
}

std::optional<app::RunRecording> PageRuns::Read(const app::KeptRun& kept) {
  const auto found = bytes_.find(kept.name);
  if (found == bytes_.end()) return std::nullopt;
  return app::DecodeRun(found->second).run;
}

}  // namespace web
