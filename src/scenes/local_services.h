// Local stand-ins of the outside services, which a player can use without a network, drawn by
// the game's own widgets so they look the same in every front end: in place of a rewarded
// video, a short break for the reward (a countdown card with a skip button; or it fails, or is
// never ready), a host that writes its events to the log and drops interstitials (or shows a
// card for each, when asked for), and a test store whose confirm dialog says that nothing is
// charged.
#pragma once

#include <string>
#include <vector>

#include "platform/ads_service.h"
#include "platform/host_bridge.h"
#include "platform/purchase_service.h"
#include "platform/ref.h"

namespace local_services {

enum class VideoMode { Plays, Fails, NeverReady };

class LocalAds final : public eng::AdsService {
 public:
  static constexpr float kVideoSeconds = 5;

  explicit LocalAds(VideoMode mode) : mode_(mode) {}
  bool isSupported() const override { return true; }
  bool isInitialized() const override { return initialized_; }
  void Initialize(const std::string& gameId) override;
  bool IsReady() const override { return mode_ != VideoMode::NeverReady && !card_; }
  void Show(ResultHandler handler) override;

 private:
  VideoMode mode_;
  bool initialized_ = false;
  eng::ObjectRef card_;
};

class LocalHost final : public eng::HostBridge, public eng::HostActivity {
 public:
  static constexpr float kInterstitialSeconds = 3;

  // With `cards`, a stand-in card shows for each interstitial; without, it is dropped.
  explicit LocalHost(bool cards) : cards_(cards) {}
  eng::HostActivity* CurrentActivity() override { return this; }
  void Call(std::string_view method, const std::vector<std::string>& args) override;

 private:
  bool cards_;
};

class TestStore final : public eng::PurchaseService,
                        public eng::StoreController,
                        public eng::StoreExtensions {
 public:
  explicit TestStore(std::string platform) : platform_(std::move(platform)) {}
  void Initialize(std::vector<eng::ProductDefinition> products,
                  eng::StoreListener& listener) override;
  std::string platformName() const override { return platform_; }
  const eng::Product* WithID(std::string_view id) const override;
  void InitiatePurchase(const eng::Product& product) override;

 private:
  std::string platform_;
  std::vector<eng::Product> products_;
  eng::StoreListener* listener_ = nullptr;
  eng::ObjectRef card_;
};

}  // namespace local_services
