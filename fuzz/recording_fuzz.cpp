// Fuzz target: a recording from outside, as a link's text, as packed bytes and as the core's
// uncompressed form (the first byte chooses); one that reads is played back for at most two
// seconds.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "common/disk_files.h"
#include "common/play_run.h"
#include "common/run_packing.h"
#include "fuzz_data.h"
#include "platform/prefs.h"

namespace {

constexpr std::int64_t kFrames = 120;

app::DecodedRun Read(std::string_view input) {
  if (input.empty()) return {};
  const char form = input[0];
  input.remove_prefix(1);
  if (form == 't') return app::RunFromText(input);
  if (form == 'p') return app::UnpackRun(input);
  return app::DecodeRun(input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  app::DecodedRun decoded = Read(fuzz::AsText(data, size));
  if (!decoded.run) return 0;
  app::RunRecording& run = *decoded.run;
  run.frames = std::min(run.frames, kFrames);
  std::erase_if(run.events, [&](const app::RunEvent& e) { return e.frame > run.frames; });
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  eng::MemoryPrefs save;
  for (const auto& [key, value] : run.save) save.SetInt(key, value);
  app::Play({.watch = &run}, resources, save);
  return 0;
}
