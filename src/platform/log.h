// One logger with levels. Lines go to every attached sink; tests attach a capturing sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  // Adds a sink and returns its id, for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Control bytes of `line` reach the sinks as \xNN, and a line is cut after 1000 bytes.
  static void Write(LogLevel level, std::string_view line);
  static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
};

// Captures every line written while it lives; for tests and the headless runner.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;

 private:
  int id_;
  std::vector<std::string> lines_;
};

}  // namespace eng
