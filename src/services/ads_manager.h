// Advertising. The pause between two interstitials is measured from lastAdsTime.
#pragma once

#include "platform/component.h"
#include "platform/device.h"
#include "platform/ref.h"

class AdsManager : public eng::Component {
 public:
  static inline eng::DateTime lastAdsTime;
  static inline eng::Ref<AdsManager> _instance;

  void OnCreate() override { _instance = this; }
};
