// The outside services a front end lends the engine: the local stand-ins, drawn by the game
// itself. A real build has no store (the packs are not offered) and no advertisements (the host
// records its events and drops interstitials); the test store and a card for each interstitial
// come only when asked for. A quiet run (one that must match the headless runner: autoplay, a
// replay, a summary) gets no short breaks and no host unless a video mode is asked for, so that
// nothing pops up in it.
#pragma once

#include <optional>
#include <string>

#include "common/run_recording.h"
#include "platform/engine.h"
#include "scenes/local_services.h"

namespace app {

struct OutsideChoices {
  bool quiet = false;
  std::string video;       // "plays", "fails", "never" or empty (the short breaks play)
  int adCountTime = -1;    // below 0 keeps the default
  bool testStore = false;  // the test store sells the packs, charging nothing
  bool adCards = false;    // a stand-in card shows for each interstitial
};

class OutsideServices {
 public:
  // `platform` is the name the test store gives.
  OutsideServices(const OutsideChoices& choices, std::string platform);
  // Fills the outside services of `services`; the quiet ones are left to the engine.
  void Lend(eng::EngineServices& services);
  // The stand-ins as a round's recording names them.
  RunRecording::Services Recorded() const;

 private:
  local_services::VideoMode mode_;
  std::optional<local_services::LocalAds> ads_;
  std::optional<local_services::LocalHost> host_;
  std::optional<local_services::TestStore> store_;
  eng::FixedRemoteConfig remoteConfig_;
};

}  // namespace app
