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

void Log::Write(LogLevel level, std::string_view line) {
  // Copy so a sink may add or remove sinks while being called.
  auto sinks = Sinks();
  for (auto& entry : sinks) entry.sink(level, line);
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
