// The outside services of the page: the local stand-ins, drawn by the game itself, as on the
// desktop. Runs on autoplay get the headless runner's quiet services unless a video mode is asked
// for, so that nothing pops up in them.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"
#include "scenes/local_services.h"

namespace web {

class OutsideServices {
 public:
  // `video` "fails", "never" or empty (videos play); `ad_count_time` below 0 keeps the default.
  OutsideServices(bool autoplay, const std::string& video, int ad_count_time);
  // Fills the outside services of `services`; the quiet ones are left to the engine.
  void Lend(eng::EngineServices& services);

 private:
  std::optional<local_services::LocalAds> ads_;
  std::optional<local_services::LocalHost> host_;
  local_services::TestStore store_{"Web"};
  eng::FixedRemoteConfig remoteConfig_;
};

}  // namespace web
