// Preferences kept in a small text file that is rewritten whole, atomically, when they change.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_access.h"
#include "platform/key_ranges.h"
#include "platform/prefs.h"

namespace eng {

// The file holds the line "tombthumper-prefs 1", then one "key<TAB>value" line per entry, every
// line ending in '\n' ("\r\n" is read too). Values outside their key's range load held to it.
// A damaged file (unreadable lines, values out of range) loads every readable entry, and its
// original is copied aside once, before the first write replaces it: to "<path>.damaged", or
// when an earlier copy is there, to the first free "<path>.damaged.2", ".3", ... Each trouble
// met on the way is raised on the store (Prefs::troubles) as well as logged.
class FilePrefs : public MemoryPrefs {
 public:
  FilePrefs(FileAccess& files, std::string path, std::span<const KeyRange> ranges = {});

  // Replaces the values in memory with the file's. Call it before the first change.
  void Load();
  // From now on Load refuses a file that holds something other than a save (its first line is
  // not the header): nothing of it is loaded and it is never written. For a save reached
  // through a link, which may lead anywhere.
  void RefuseForeignFiles() { refuse_foreign_ = true; }

  void SetInt(std::string_view key, int value) override;
  void Save() override { WriteIfDirty(); }
  // From now on changes stay in memory: another copy of the game owns the file.
  void SetReadOnly() { writable_ = false; }
  // Whether changes go to the file (not after SetReadOnly, nor when it could not be used).
  bool writable() const { return writable_; }
  void EndFrame() override { WriteIfDirty(); }

 private:
  void WriteIfDirty();
  bool Replace(const std::string& target, std::string_view data);
  void CopyDamagedAside();
  std::string FreeDamagedName();

  FileAccess& files_;
  std::string path_;
  std::span<const KeyRange> ranges_;
  bool dirty_ = false;
  bool refuse_foreign_ = false;
  // False when a file we could not read is in the way: it may hold the player's progress.
  bool writable_ = true;
  bool failure_reported_ = false;
  // The damaged file's content, until the first write has tried to copy it aside.
  std::optional<std::string> damaged_original_;
  std::string damaged_copy_;  // where it goes
};

}  // namespace eng
