// The brain-pack panel: sells six packs of brains as consumable products through the purchase
// service, credits the brains of a purchase the store reports completed, reports each sale to
// the host, grants the two brains of a watched video (saying so for a moment) and shows the
// balance and each pack's price as the store gives it. Its copy of the
// balance is the one most of the game uses. The packs are offered only while the store is set
// up, and restoring only where the platform can restore: with no store neither shows, and
// nothing is said of it. The saved balance is the truth: the panel takes it
// up when it becomes active and on every frame, so a stale copy never overwrites it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/shared_values.h"
#include "platform/component.h"
#include "platform/purchase_service.h"
#include "platform/ref.h"
#include "platform/widgets.h"

// Hands the purchase service's answers to the panel's class; it lives for the whole run, so an
// answer that comes after the panel has gone still reaches the balance.
class IAPStoreListener final : public eng::StoreListener {
 public:
  void OnInitialized(eng::StoreController& controller, eng::StoreExtensions& extensions) override;
  void OnInitializeFailed(eng::InitializationFailureReason reason) override;
  eng::PurchaseProcessingResult ProcessPurchase(const eng::Product& product) override;
  void OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason) override;
};

class IAPZombie : public eng::Component {
 public:
  struct Pack {
    std::string_view suffix;
    int brains;
    std::string_view event;
  };
  static constexpr std::array<Pack, 6> kPacks{{{"tombthumper15shop", 15, "IAP_BuyBrain_15"},
                                               {"tombthumper40shop", 40, "IAP_BuyBrain_40"},
                                               {"tombthumper81shop", 81, "IAP_BuyBrain_81"},
                                               {"tombthumper162shop", 162, "IAP_BuyBrain_162"},
                                               {"tombthumper404shop", 404, "IAP_BuyBrain_404"},
                                               {"tombthumper808shop", 808, "IAP_BuyBrain_808"}}};

  static inline int countBrainHit = 0;
  static inline eng::Ref<IAPZombie> instanceShop;
  static inline std::string TOMBTHUMPER15Shop;
  static inline std::string TOMBTHUMPER40Shop;
  static inline std::string TOMBTHUMPER81Shop;
  static inline std::string TOMBTHUMPER162Shop;
  static inline std::string TOMBTHUMPER404Shop;
  static inline std::string TOMBTHUMPER808Shop;
  static inline eng::StoreController* m_StoreController = nullptr;
  static inline eng::StoreExtensions* m_StoreExtensionProvider = nullptr;
  static inline IAPStoreListener listener;

  // What a pack shows where the store gives no price for it.
  static constexpr std::string_view kNoPrice = "Buy";

  eng::Ref<eng::Text> currentBrain;
  std::vector<eng::ObjectRef> packButtons;      // set by the scene, in the order of kPacks
  std::vector<eng::Ref<eng::Text>> packPrices;  // each pack's price, in the same order
  eng::ObjectRef restoreButton;
  eng::ObjectRef noStoreLook;  // what the shop shows in place of the packs while it sells none
  eng::ObjectRef rewardToast;  // "+2 brains", shown for a moment when a video's brains arrive

  // The six product identifiers: the application identifier, a full stop and the pack word.
  static void SetApplicationId(const std::string& applicationId);

  IAPZombie();
  void OnCreate() override;
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void BuyTOMBTHUMPER15Shop() { BuyProductID(TOMBTHUMPER15Shop); }
  void BuyTOMBTHUMPER40Shop() { BuyProductID(TOMBTHUMPER40Shop); }
  void BuyTOMBTHUMPER81Shop() { BuyProductID(TOMBTHUMPER81Shop); }
  void BuyTOMBTHUMPER162Shop() { BuyProductID(TOMBTHUMPER162Shop); }
  void BuyTOMBTHUMPER404Shop() { BuyProductID(TOMBTHUMPER404Shop); }
  void BuyTOMBTHUMPER808Shop() { BuyProductID(TOMBTHUMPER808Shop); }

  void InitializePurchasing();
  static bool IsInitialized();
  static void BuyProductID(const std::string& productId);
  void BuyBrain(int num);
  void BonusCoin();
  void RestorePurchases();

  // The listener's notifications.
  static void OnInitialized(eng::StoreController& controller, eng::StoreExtensions& extensions);
  static void OnInitializeFailed(eng::InitializationFailureReason reason);
  static eng::PurchaseProcessingResult ProcessPurchase(const eng::Product& product);
  static void OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason);

 private:
  static const std::array<std::string*, 6>& ProductIds();
  // Adds brains to the saved balance and shows it on the live panel.
  static void Credit(int num);
  void ShowBalance();
  void ShowOffers();
  void ShowPrices();
};

// The product identifiers are set once from the application identifier, and the listener is
// the purchase service's for the whole run: they are kept.
inline const SharedValues kIAPZombieValues{
    {"IAPZombie::countBrainHit", IAPZombie::countBrainHit, kHashed},
    {"IAPZombie::instanceShop", IAPZombie::instanceShop, kUnhashed},
    {"IAPZombie::m_StoreController", IAPZombie::m_StoreController, kUnhashed},
    {"IAPZombie::m_StoreExtensionProvider", IAPZombie::m_StoreExtensionProvider, kUnhashed},
    {"IAPZombie::TOMBTHUMPER15Shop", IAPZombie::TOMBTHUMPER15Shop, kKept},
    {"IAPZombie::TOMBTHUMPER40Shop", IAPZombie::TOMBTHUMPER40Shop, kKept},
    {"IAPZombie::TOMBTHUMPER81Shop", IAPZombie::TOMBTHUMPER81Shop, kKept},
    {"IAPZombie::TOMBTHUMPER162Shop", IAPZombie::TOMBTHUMPER162Shop, kKept},
    {"IAPZombie::TOMBTHUMPER404Shop", IAPZombie::TOMBTHUMPER404Shop, kKept},
    {"IAPZombie::TOMBTHUMPER808Shop", IAPZombie::TOMBTHUMPER808Shop, kKept},
    {"IAPZombie::listener", IAPZombie::listener, kKept}};
