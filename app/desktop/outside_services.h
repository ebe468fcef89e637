// The outside services of the desktop game: the local stand-ins, chosen from the command line.
// Runs that must match the headless runner (autoplay, replay, summary) get the runner's quiet
// services unless a video mode is asked for, so that nothing pops up in them.
#pragma once

#include <optional>

#include "desktop/options.h"
#include "platform/engine.h"
#include "scenes/local_services.h"

namespace desktop {

class OutsideServices {
 public:
  explicit OutsideServices(const Options& options);
  // Fills the outside services of `services`; the quiet ones are left to the engine.
  void Lend(eng::EngineServices& services);

 private:
  std::optional<local_services::LocalAds> ads_;
  std::optional<local_services::LocalHost> host_;
  local_services::TestStore store_{"Desktop"};
  eng::FixedRemoteConfig remoteConfig_;
};

}  // namespace desktop
