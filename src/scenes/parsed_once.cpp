#include "scenes/parsed_once.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace parsed_once {
namespace {

struct Entry {
  std::string text;
  Table table;
  std::vector<std::pair<eng::LogLevel, std::string>> logged;  // as the parse wrote them
};

using Key = std::pair<std::string, std::type_index>;

std::mutex& Guard() {
  static std::mutex mutex;
  return mutex;
}

std::map<Key, Entry>& Entries() {
  static std::map<Key, Entry> entries;
  return entries;
}

// Keeps what is logged while it lives in `entry`.
class Listening {
 public:
  explicit Listening(Entry& entry)
      : sink_(eng::Log::AddSink([&entry](eng::LogLevel level, std::string_view line) {
          entry.logged.emplace_back(level, std::string(line));
        })) {}
  ~Listening() { eng::Log::RemoveSink(sink_); }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

 private:
  int sink_;
};

}  // namespace

Table Kept(std::string_view file, std::type_index type, const std::string& text,
           const std::function<Table()>& parse) {
  const std::lock_guard lock(Guard());
  Key key{std::string(file), type};
  auto it = Entries().find(key);
  if (it != Entries().end() && it->second.text == text) {
    // Lines reach the sinks already made safe, so writing them again gives them unchanged.
    for (const auto& [level, line] : it->second.logged) eng::Log::Write(level, line);
    return it->second.table;
  }
  Entry entry{text, nullptr, {}};
  {
    const Listening listening(entry);
    entry.table = parse();
  }
  return Entries().insert_or_assign(std::move(key), std::move(entry)).first->second.table;
}

}  // namespace parsed_once
