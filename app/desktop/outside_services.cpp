/*
 * Builds the desktop's ads, host, store and remote configuration from the options, then lends them
 * to the engine as pointers.
 */
#include "desktop/outside_services.h"

#include "services/ads_manager.h"

namespace desktop {
namespace {

local_services::VideoMode ModeOf(const std::string& word) {
  if (word == "fails") return local_services::VideoMode::Fails;
  if (word == "never") return local_services::VideoMode::NeverReady;
  // No --video leaves an empty word, which lands here too.
  return local_services::VideoMode::Plays;
}

}  // namespace

OutsideServices::OutsideServices(const Options& options) {
  const bool matches_runner = options.autoplay || !options.replay.empty() || options.summary;
  if (!matches_runner || !options.video.empty()) {
    ads_.emplace(ModeOf(options.video));
    host_.emplace();
  }
  if (options.adCountTime >= 0)
    remoteConfig_.values[AdsManager::kAdCountTime] = options.adCountTime;
}

void OutsideServices::Lend(eng::EngineServices& services) {
  // These point into this object, so it must outlive the engine's use of them.
  if (ads_) services.ads = &*ads_;
  if (host_) services.host = &*host_;
  services.store = &store_;
  services.remoteConfig = &remoteConfig_;
}

}  // namespace desktop
