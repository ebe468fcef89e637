// A scripted random draw outside the range the game asked for fails the test that scripted it:
// such a script could never happen in play and hides a wrong range.
#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"

namespace {

[[maybe_unused]] const int kFailOnScriptedMiss =
    eng::Log::AddSink([](eng::LogLevel level, std::string_view line) {
      if (level == eng::LogLevel::Error && line.starts_with("a scripted draw of "))
        ADD_FAILURE() << line;
    });

}  // namespace
