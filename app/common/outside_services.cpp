#include "common/outside_services.h"

#include <utility>

#include "services/ads_manager.h"

namespace app {
namespace {

local_services::VideoMode ModeOf(const std::string& word) {
  if (word == "fails") return local_services::VideoMode::Fails;
  if (word == "never") return local_services::VideoMode::NeverReady;
  return local_services::VideoMode::Plays;
}

}  // namespace

OutsideServices::OutsideServices(bool quiet, const std::string& video, int ad_count_time,
                                 std::string platform)
    : mode_(ModeOf(video)), store_(std::move(platform)) {
  if (!quiet || !video.empty()) {
    ads_.emplace(mode_);
    host_.emplace();
  }
  if (ad_count_time >= 0) remoteConfig_.values[AdsManager::kAdCountTime] = ad_count_time;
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
  services.store = &store_;
  services.remoteConfig = &remoteConfig_;
}

}  // namespace app
