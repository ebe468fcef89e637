/*
 * Copies the front end's services and puts members of this object in place of some of them. The
 * pointers then lead into this object, so it must outlive the engine they are lent to.
 */
#include "common/round_services.h"

#include "platform/reference_screen.h"
#include "services/ads_manager.h"

namespace app {
namespace {

local_services::VideoMode VideoModeOf(RunRecording::Services s) {
  if (s == RunRecording::Services::VideosFail) return local_services::VideoMode::Fails;
  if (s == RunRecording::Services::VideosNever) return local_services::VideoMode::NeverReady;
  return local_services::VideoMode::Plays;
}

}  // namespace

RoundServices::RoundServices(const eng::EngineServices& front, std::int64_t now_millis,
                             NotedAds::Note note)
    : services_(front),
      device_(front.device, now_millis,
              front.device ? front.device->ScreenSize() : eng::kReferenceScreen,
              front.device && front.device->PrefersLessMotion(), false) {
  services_.device = &device_;
  // With no ads in front, noted_ stays empty and services_.ads stays null.
  if (front.ads) {
    noted_.emplace(*front.ads, std::move(note));
    services_.ads = &*noted_;
  }
}

RoundServices::RoundServices(const eng::EngineServices& front, const RunRecording& run,
                             NotedAds::Note note)
    : services_(front),
      device_(front.device, run.startMillis,
              {static_cast<float>(run.screenWidth), static_cast<float>(run.screenHeight)},
              run.lessMotion, true) {
  for (const auto& [key, value] : run.save) watched_save_.SetInt(key, value);
  services_.prefs = &watched_save_;
  services_.device = &device_;
  services_.ads = nullptr;
  services_.host = nullptr;
  services_.store = nullptr;
  services_.remoteConfig = nullptr;
  // A quiet run stops here, with the four services just cleared still null.
  if (run.services == RunRecording::Services::Quiet) return;
  ads_.emplace(VideoModeOf(run.services));
  // ads_ must hold its value by now, since it is dereferenced here.
  noted_.emplace(*ads_, std::move(note));
  host_.emplace(false);  // no advertisement cards while watching
  // 0 is a value like another; a negative count leaves the key out of remote_.
  if (run.adCountTime >= 0) remote_.values[AdsManager::kAdCountTime] = run.adCountTime;
  services_.ads = &*noted_;
  services_.host = &*host_;
  services_.remoteConfig = &remote_;
}

}  // namespace app
