// Which rules and which data a round is played under: the rules version of the code and a hash
// of the data that shapes play (the level files and the monster tuning). A recording is played
// back only under the versions it was made with.
#pragma once

#include <cstdint>
#include <string>

#include "common/run_recording.h"

namespace eng {
class Resources;
}

namespace app {

struct DataVersion {
  int rules = 0;
  std::uint64_t dataHash = 0;
  friend bool operator==(const DataVersion&, const DataVersion&) = default;
};

// Reads every file it covers: a front end asks once and keeps the answer.
DataVersion CurrentDataVersion(eng::Resources& resources);
DataVersion VersionOf(const RunRecording& run);

// Why `run` cannot be played here ("it was made with other level data"), or empty.
std::string WhyNotPlayable(const RunRecording& run, const DataVersion& here);

}  // namespace app
