// The logger: whatever a line carries, its sinks get one printable line of bounded length.
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(Log, EveryLineReachesTheSinksAsOneSafeLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"level 3: plain", "level 3: plain"},
      {"caf\xC3\xA9 \"q\"", "caf\xC3\xA9 \"q\""},  // UTF-8 and quotes stay as they are
      {"a\nb\r\x1b[2J\x7f\t", "a\\x0ab\\x0d\\x1b[2J\\x7f\\x09"},
      {std::string(1200, 'x'), std::string(1000, 'x') + "..."},
  };
  for (const auto& [written, seen] : cases) {
    eng::LogCapture log;
    eng::Log::Warning(written);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], seen);
  }
}

}  // namespace
