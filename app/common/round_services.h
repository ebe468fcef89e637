// What the engine of one round is lent beside the front end's audio and resources: the round's
// device (its clock and screen, `RoundDevice`), its save and its outside services, whose videos
// are heard as they end. A round being played has the player's save and the front end's
// services; a run being watched has a copy of its recorded save in memory and the stand-ins it
// was played with, so nothing it does reaches the player's save or the outside.
#pragma once

#include <cstdint>
#include <optional>

#include "common/round_device.h"
#include "common/run_recorder.h"
#include "common/run_recording.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "scenes/local_services.h"

namespace app {

class RoundServices {
 public:
  // A round to play, from `front` (the front end's services), starting at `now_millis`.
  RoundServices(const eng::EngineServices& front, std::int64_t now_millis, NotedAds::Note note);
  // A run to watch.
  RoundServices(const eng::EngineServices& front, const RunRecording& run, NotedAds::Note note);
  RoundServices(const RoundServices&) = delete;
  RoundServices& operator=(const RoundServices&) = delete;

  const eng::EngineServices& services() const { return services_; }
  // The clock follows the round's engine, once there is one.
  void Follow(const eng::Engine& engine) { device_.Follow(engine); }

 private:
  eng::EngineServices services_;
  RoundDevice device_;
  eng::MemoryPrefs watched_save_;
  std::optional<local_services::LocalAds> ads_;
  std::optional<local_services::LocalHost> host_;
  eng::FixedRemoteConfig remote_;
  std::optional<NotedAds> noted_;
};

}  // namespace app
