#include "platform/log.h"

#include <utility>

namespace eng {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
};

std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}

int next_sink_id = 1;

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

int Log::AddSink(Sink sink) {
  int id = next_sink_id++;
  Sinks().push_back({id, std::move(sink)});
  return id;
}

void Log::RemoveSink(int id) {
  auto& sinks = Sinks();
  std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

// A line that carries outside text is quoted where it is made; whatever slips through still
// reaches the terminal as one line of printable bytes, not too long.
std::string OneSafeLine(std::string_view line) {
  constexpr std::size_t kLongest = 1000;
  constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char ch : line.substr(0, kLongest)) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  if (line.size() > kLongest) out += "...";
  return out;
}

void Log::Write(LogLevel level, std::string_view line) {
  const std::string safe = OneSafeLine(line);
  // Copy so a sink may add or remove sinks while being called.
  auto sinks = Sinks();
  for (auto& entry : sinks) entry.sink(level, safe);
}

LogCapture::LogCapture()
    : id_(Log::AddSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); })) {}

LogCapture::~LogCapture() {
  Log::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace eng
