// The outside services a front end lends the engine: the local stand-ins, drawn by the game
// itself. A quiet run (one that must match the headless runner: autoplay, a replay, a summary)
// gets no videos and no host unless a video mode is asked for, so that nothing pops up in it.
#pragma once

#include <optional>
#include <string>

#include "common/run_recording.h"
#include "platform/engine.h"
#include "scenes/local_services.h"

namespace app {

class OutsideServices {
 public:
  // `video` "plays", "fails", "never" or empty (videos play); `ad_count_time` below 0 keeps the
  // default; `platform` is the name the test store gives.
  OutsideServices(bool quiet, const std::string& video, int ad_count_time, std::string platform);
  // Fills the outside services of `services`; the quiet ones are left to the engine.
  void Lend(eng::EngineServices& services);
  // The stand-ins as a round's recording names them.
  RunRecording::Services Recorded() const;

 private:
  local_services::VideoMode mode_;
  std::optional<local_services::LocalAds> ads_;
  std::optional<local_services::LocalHost> host_;
  local_services::TestStore store_;
  eng::FixedRemoteConfig remoteConfig_;
};

}  // namespace app
