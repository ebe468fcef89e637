// Advertising, one component for the whole run: rewarded videos whose reward is chosen by a
// number (0 an item in play, 1 two brains in the menu), interstitials shown by the host after a
// level clear once "AdCountTime" seconds have passed since the last one (or since start-up), and
// events forwarded to the host. Every minute the scene's hint button shows whether a video is
// ready; a video that is showing counts as ready, so the button is still there when it ends.
#pragma once

#include <string>

#include "core/shared_values.h"
#include "platform/ads_service.h"
#include "platform/component.h"
#include "platform/device.h"
#include "platform/host_bridge.h"
#include "platform/ref.h"
#include "platform/routine.h"

class AdsManager : public eng::Component {
 public:
  static constexpr int kItemReward = 0;
  static constexpr int kBrainReward = 1;
  static constexpr int kDefaultAdCountTime = 60;
  static constexpr float kHintCheckSeconds = 60;
  static constexpr const char* kAdCountTime = "AdCountTime";

  static inline eng::DateTime lastAdsTime;
  static inline eng::Ref<AdsManager> _instance;

  int adNum = 0;
  eng::ObjectRef hintBtn;  // set by each scene that has a reward button
  std::string gameId;      // the advertising identifier, a setting

  void OnCreate() override;
  void OnFirstFrame() override;

  void ShowRewarded(int num);
  void AdCallbackhanler(eng::ShowResult result);
  bool RewardIsReady() const;
  // The scene's reward button; it shows at once whether a video is ready.
  void SetHintButton(eng::GameObject* button);

  static bool IsInterReady();
  static void display();
  static void LogEvent(const std::string& customEvent);
  static eng::HostActivity* getCurrentActivity();

  eng::Routine CheckRewardRoutine();

 private:
  void GrantRandomItem();
  static void ResumePlay();

  bool showing_ = false;  // from Show until the video's result
};

// The last interstitial's moment comes from the device's clock, which differs between the
// desktop and the runner: it is left out of the state hash.
inline const SharedValues kAdsManagerValues{
    {"AdsManager::lastAdsTime", AdsManager::lastAdsTime, kUnhashed},
    {"AdsManager::_instance", AdsManager::_instance, kUnhashed}};
