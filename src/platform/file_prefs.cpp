#include "platform/file_prefs.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace eng {
namespace {

constexpr std::string_view kHeader = "tombthumper-prefs 1";
constexpr std::string_view kDamagedSuffix = ".damaged";
// Past this many numbered copies the last one is reused, so a folder that cannot be searched
// does not stop the game.
constexpr int kMostDamagedCopies = 1000;

using Values = std::map<std::string, int, std::less<>>;

struct ParsedFile {
  Values values;
  int lines = 0;
  int skipped = 0;
  bool bad_header = false;

  bool damaged() const { return bad_header || skipped > 0; }
};

// A key the file can hold: a tab or a line break would split its line.
bool IsStorableKey(std::string_view key) {
  return key.find_first_of("\t\n\r") == std::string_view::npos;
}

// Reads "key<TAB>value" into `values`; false when the line is not such an entry.
bool ParseEntry(std::string_view line, Values& values) {
  size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return false;
  std::string_view key = line.substr(0, tab);
  std::string_view digits = line.substr(tab + 1);
  const char* end = digits.data() + digits.size();
  int value = 0;
  auto [ptr, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc() || ptr != end || !IsStorableKey(key)) return false;
  values.insert_or_assign(std::string(key), value);
  return true;
}

// Reads the entries and counts the lines it cannot use. A last line without its '\n' was cut
// off while being written, so its value may be short: it is skipped. Lines may end in "\r\n",
// as after an edit on another system.
ParsedFile Parse(std::string_view text) {
  ParsedFile file;
  file.bad_header = true;
  while (!text.empty()) {
    size_t newline = text.find('\n');
    bool complete = newline != std::string_view::npos;
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(complete ? newline + 1 : text.size());
    if (complete && line.ends_with('\r')) line.remove_suffix(1);
    if (++file.lines == 1 && complete && line == kHeader) {
      file.bad_header = false;
      continue;
    }
    if (!complete || !ParseEntry(line, file.values)) ++file.skipped;
  }
  return file;
}

std::string Serialize(const Values& values) {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [key, value] : values) {
    if (!IsStorableKey(key)) continue;
    text += key;
    text += '\t';
    text += std::to_string(value);
    text += '\n';
  }
  return text;
}

// The key with its tabs and line breaks shown as '?', so it fits on one log line.
std::string Printable(std::string_view key) {
  std::string out(key);
  auto breaks_line = [](char c) { return !IsStorableKey({&c, 1}); };
  std::replace_if(out.begin(), out.end(), breaks_line, '?');
  return out;
}

struct HeldValue {
  std::string key;
  int was = 0;
  int now = 0;
};

// Holds every value that has a range to it; what that changed, in key order.
std::vector<HeldValue> HoldToRanges(Values& values, std::span<const KeyRange> ranges) {
  std::vector<HeldValue> held;
  if (ranges.empty()) return held;
  for (auto& [key, value] : values) {
    const KeyRange* range = RangeOf(ranges, key);
    if (!range) continue;
    const int now = std::clamp(value, range->least, range->most);
    if (now == value) continue;
    held.push_back({key, value, now});
    value = now;
  }
  return held;
}

// Names the first few values held, so that a file full of them still gives one short line.
void WarnHeld(const std::string& path, const std::vector<HeldValue>& held, const std::string& copy,
              bool copy_named) {
  constexpr std::size_t kNamed = 5;
  std::string line = "Prefs file '" + path + "': " + std::to_string(held.size()) +
                     (held.size() == 1 ? " value was" : " values were") +
                     " out of range and now read as the nearest allowed:";
  for (std::size_t i = 0; i < held.size() && i < kNamed; ++i)
    line += (i ? ", " : " ") + Printable(held[i].key) + " " + std::to_string(held[i].was) + " as " +
            std::to_string(held[i].now);
  if (held.size() > kNamed) line += " and " + std::to_string(held.size() - kNamed) + " more";
  if (!copy_named) line += "; the original will be kept as '" + copy + "'";
  Log::Warning(line);
}

void WarnDamaged(const std::string& path, const ParsedFile& file, const std::string& copy) {
  std::string line = "Prefs file '" + path + "' is damaged: skipped " +
                     std::to_string(file.skipped) + " of " + std::to_string(file.lines) + " lines";
  if (file.bad_header) line += " (bad or missing header)";
  line += "; loaded " + std::to_string(file.values.size()) +
          " entries; the original will be kept as '" + copy + "'";
  Log::Warning(line);
}

}  // namespace

FilePrefs::FilePrefs(FileAccess& files, std::string path, std::span<const KeyRange> ranges)
    : files_(files), path_(std::move(path)), ranges_(ranges) {}

void FilePrefs::Load() {
  ++changes_;
  values_.clear();
  dirty_ = false;
  writable_ = true;
  damaged_original_.reset();
  std::optional<std::string> text = files_.Read(path_);
  if (!text) {
    if (!files_.Exists(path_)) return;  // a fresh install
    writable_ = false;
    Raise(SaveTrouble::kNotASave);
    const std::string why = files_.Refusal(path_);
    Log::Warning("Prefs file '" + path_ + "' exists but cannot be read" +
                 (why.empty() ? "" : " (" + why + ")") + "; changes are kept in memory only");
    return;
  }
  ParsedFile file = Parse(*text);
  if (refuse_foreign_ && file.bad_header && !text->empty()) {
    writable_ = false;
    Raise(SaveTrouble::kNotASave);
    Log::Warning("Prefs file '" + path_ + "' leads to a file that is not a save; it is left as " +
                 "it is, and changes are kept in memory only");
    return;
  }
  const std::vector<HeldValue> held = HoldToRanges(file.values, ranges_);
  if (file.damaged() || !held.empty()) {
    damaged_copy_ = FreeDamagedName();
    if (file.damaged()) WarnDamaged(path_, file, damaged_copy_);
    if (!held.empty()) WarnHeld(path_, held, damaged_copy_, file.damaged());
    damaged_original_ = std::move(text);
    Raise(SaveTrouble::kDamaged);
  }
  values_ = std::move(file.values);
}

// "<path>.damaged", or the first of "<path>.damaged.2", ".3", ... that no earlier copy took.
std::string FilePrefs::FreeDamagedName() {
  const std::string first = path_ + std::string(kDamagedSuffix);
  std::string name = first;
  for (int n = 2; n <= kMostDamagedCopies && files_.Exists(name); ++n)
    name = first + "." + std::to_string(n);
  return name;
}

void FilePrefs::SetInt(std::string_view key, int value) {
  bool is_new = !HasKey(key);
  if (!is_new && GetInt(key, value) == value) return;
  MemoryPrefs::SetInt(key, value);
  if (IsStorableKey(key)) {
    dirty_ = true;
  } else if (is_new) {
    Log::Warning("Pref key '" + Printable(key) +
                 "' holds a tab or line break; it is kept in memory only");
  }
}

void FilePrefs::WriteIfDirty() {
  if (!dirty_ || !writable_) return;
  if (damaged_original_) CopyDamagedAside();
  if (!Replace(path_, Serialize(values_))) return;
  dirty_ = false;
}

// Tried once, before the first write replaces the damaged file. A copy that cannot be written
// (a large file on a nearly full disk) is not tried again on every frame: what could be read is
// saved all the same, since the game's progress matters more than the damaged original.
void FilePrefs::CopyDamagedAside() {
  if (!files_.ReplaceAtomically(damaged_copy_, *damaged_original_))
    Log::Warning("Could not keep the damaged prefs file '" + path_ + "' as '" + damaged_copy_ +
                 "'; what could be read of it is saved over it");
  damaged_original_.reset();
}

// Writes the file; warns about the first failure of a run of failures only, since the write is
// retried every frame.
bool FilePrefs::Replace(const std::string& target, std::string_view data) {
  if (files_.ReplaceAtomically(target, data)) {
    failure_reported_ = false;
    return true;
  }
  if (!failure_reported_) {
    Log::Warning("Could not write prefs file '" + target + "'; will retry");
    Raise(SaveTrouble::kCannotWrite);
    failure_reported_ = true;
  }
  return false;
}

}  // namespace eng
