#include "common/outside_services.h"

#include <utility>

#include "services/ads_manager.h"

namespace app {
namespace {

local_services::VideoMode ModeOf(const std::string& word) {
  if (word == "fails") return local_services::VideoMode::Fails;
  if (word == "never") return local_services::VideoMode::NeverReady;
  // An empty or unknown word ends here too, so a misspelt mode plays the videos.
  return local_services::VideoMode::Plays;
}

}  // namespace

OutsideServices::OutsideServices(const OutsideChoices& choices, std::string platform)
    : mode_(ModeOf(choices.video)) {
  if (!choices.quiet || !choices.video.empty()) {
    ads_.emplace(mode_);
    host_.emplace(choices.adCards);
  }
  if (choices.testStore) store_.emplace(std::move(platform));
  // 0 is a value of its own and is stored; only a negative count leaves the map untouched.
  if (choices.adCountTime >= 0)
    remoteConfig_.values[AdsManager::kAdCountTime] = choices.adCountTime;
}

RunRecording::Services OutsideServices::Recorded() const {
  if (!ads_) return RunRecording::Services::Quiet;
  if (mode_ == local_services::VideoMode::Fails) return RunRecording::Services::VideosFail;
  if (mode_ == local_services::VideoMode::NeverReady) return RunRecording::Services::VideosNever;
  return RunRecording::Services::VideosPlay;
}

void OutsideServices::Lend(eng::EngineServices& services) {
  if (ads_) services.ads = &*ads_;
  if (host_) services.host = &*host_;
  if (store_) services.store = &*store_;
  services.remoteConfig = &remoteConfig_;
}

}  // namespace app
