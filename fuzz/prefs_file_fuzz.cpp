// Fuzz target: the preference file loader, with the game's ranges. Whatever the file holds,
// loading keeps every readable entry (held to its range), the first save copies a damaged
// original aside untouched, and the file written then loads cleanly to the same values.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/saved_ranges.h"
#include "fuzz_data.h"
#include "platform/file_access.h"
#include "platform/file_prefs.h"
#include "platform/log.h"

namespace {

constexpr const char* kPath = "prefs.txt";

class Files final : public eng::FileAccess {
 public:
  std::optional<std::string> Read(std::string_view path) override {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool ReplaceAtomically(std::string_view path, std::string_view data) override {
    files.insert_or_assign(std::string(path), std::string(data));
    return true;
  }
  bool Exists(std::string_view path) override { return files.contains(path); }

  std::map<std::string, std::string, std::less<>> files;
};

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string original(fuzz::AsText(data, size));
  Files files;
  files.files[kPath] = original;
  eng::LogCapture log;
  eng::FilePrefs prefs(files, kPath, keys::SavedRanges());
  prefs.Load();
  const bool damaged = !log.lines().empty();
  prefs.SetInt("fuzz", prefs.GetInt("fuzz", 0) == 1 ? 2 : 1);  // a change, so the file is written
  prefs.Save();
  if (damaged) Check(files.Read("prefs.txt.damaged") == original);

  const std::size_t warnings = log.lines().size();
  eng::FilePrefs again(files, kPath, keys::SavedRanges());
  again.Load();
  Check(log.lines().size() == warnings);
  Check(again.values() == prefs.values());
  return 0;
}
