// Preferences kept in a small text file that is rewritten whole, atomically, when they change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_access.h"
#include "platform/prefs.h"

namespace eng {

// The file holds the line "tombthumper-prefs 1", then one "key<TAB>value" line per entry, every
// line ending in '\n' ("\r\n" is read too). A damaged file loads every readable entry, and its
// original is copied aside before the first write replaces it: to "<path>.damaged", or when an
// earlier copy is there, to the first free "<path>.damaged.2", ".3", ...
class FilePrefs : public MemoryPrefs {
 public:
  FilePrefs(FileAccess& files, std::string path);

  // Replaces the values in memory with the file's. Call it before the first change.
  void Load();

  void SetInt(std::string_view key, int value) override;
  void Save() override { WriteIfDirty(); }
  // From now on changes stay in memory: another copy of the game owns the file.
  void SetReadOnly() { writable_ = false; }
  void EndFrame() override { WriteIfDirty(); }

 private:
  void WriteIfDirty();
  bool Replace(const std::string& target, std::string_view data);
  std::string FreeDamagedName();

  FileAccess& files_;
  std::string path_;
  bool dirty_ = false;
  // False when a file we could not read is in the way: it may hold the player's progress.
  bool writable_ = true;
  bool failure_reported_ = false;
  // The damaged file's content, until it has been copied aside.
  std::optional<std::string> damaged_original_;
  std::string damaged_copy_;  // where it goes
};

}  // namespace eng
