// A second brain-pack panel, which credits the amount printed on a pack at once, without a
// purchase. It keeps a copy of the balance of its own, which follows the saved balance like the
// purchase panel's: taken up when the panel becomes active and on every frame.
#pragma once

#include "core/shared_values.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class ShopBrainManager : public eng::Component {
 public:
  static inline int countBrainHit = 0;
  static inline eng::Ref<ShopBrainManager> instanceShop;

  eng::Ref<eng::Text> currentBrainTxt;

  ShopBrainManager();
  void OnCreate() override;
  void OnEnabled() override;
  void OnFrame() override;

  // The pack's amount is the text on the first child of its fourth child: "x" and digits.
  void BuyBrain(eng::GameObject* pack);
  // The pack actions of the purchase panel; this one credits through BuyBrain alone.
  void BuyTOMBTHUMPER15Shop() {}
  void BuyTOMBTHUMPER40Shop() {}
  void BuyTOMBTHUMPER81Shop() {}
  void BuyTOMBTHUMPER162Shop() {}
  void BuyTOMBTHUMPER404Shop() {}
  void BuyTOMBTHUMPER808Shop() {}

 private:
  void ShowBalance();

  int btbSoundInt = 0;
  eng::Ref<eng::AudioSource> btbAudiSource;
};

inline const SharedValues kShopBrainManagerValues{
    {"ShopBrainManager::countBrainHit", ShopBrainManager::countBrainHit, kHashed},
    {"ShopBrainManager::instanceShop", ShopBrainManager::instanceShop, kUnhashed}};
