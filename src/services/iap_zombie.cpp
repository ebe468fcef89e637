/*
 * Runs the brain shop: it sets up the store, starts purchases and turns completed ones into saved
 * brains. InitializePurchasing hands the product list to the store, whose answers come back
 * through the static listener; OnInitialized then fills the two shared pointers that every store
 * call here depends on. Purchases and video rewards both end in Credit, which writes through
 * brain_balance and refreshes the live panel. SetApplicationId has to run before set-up, because
 * the products are registered under the identifiers it builds.
 */
#include "services/iap_zombie.h"

#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "services/ads_manager.h"
#include "services/brain_balance.h"
#include "ui/ui_manager.h"

void IAPStoreListener::OnInitialized(eng::StoreController& controller,
                                     eng::StoreExtensions& extensions) {
  IAPZombie::OnInitialized(controller, extensions);
}
void IAPStoreListener::OnInitializeFailed(eng::InitializationFailureReason reason) {
  IAPZombie::OnInitializeFailed(reason);
}
eng::PurchaseProcessingResult IAPStoreListener::ProcessPurchase(const eng::Product& product) {
  return IAPZombie::ProcessPurchase(product);
}
void IAPStoreListener::OnPurchaseFailed(const eng::Product& product,
                                        eng::PurchaseFailureReason reason) {
  IAPZombie::OnPurchaseFailed(product, reason);
}

const std::array<std::string*, 6>& IAPZombie::ProductIds() {
  // Pointers, not copies, so the list follows later changes to the strings. The order must match
  // kPacks, since an index found in one is used in the other.
  static const std::array<std::string*, 6> ids{&TOMBTHUMPER15Shop,  &TOMBTHUMPER40Shop,
                                               &TOMBTHUMPER81Shop,  &TOMBTHUMPER162Shop,
                                               &TOMBTHUMPER404Shop, &TOMBTHUMPER808Shop};
  return ids;
}

void IAPZombie::SetApplicationId(const std::string& applicationId) {
  // An application identifier of "a.b" makes the first product "a.b.tombthumper15shop".
  for (std::size_t i = 0; i < kPacks.size(); ++i)
    *ProductIds()[i] = applicationId + "." + std::string(kPacks[i].suffix);
}

IAPZombie::IAPZombie() {
  // Scene buttons reach the methods by these names, so renaming one here breaks whatever sends it.
  RegisterAction("BuyTOMBTHUMPER15Shop", [this] { BuyTOMBTHUMPER15Shop(); });
  RegisterAction("BuyTOMBTHUMPER40Shop", [this] { BuyTOMBTHUMPER40Shop(); });
  RegisterAction("BuyTOMBTHUMPER81Shop", [this] { BuyTOMBTHUMPER81Shop(); });
  RegisterAction("BuyTOMBTHUMPER162Shop", [this] { BuyTOMBTHUMPER162Shop(); });
  RegisterAction("BuyTOMBTHUMPER404Shop", [this] { BuyTOMBTHUMPER404Shop(); });
  RegisterAction("BuyTOMBTHUMPER808Shop", [this] { BuyTOMBTHUMPER808Shop(); });
  RegisterAction("RestorePurchases", [this] { RestorePurchases(); });
}

void IAPZombie::OnCreate() {
  instanceShop = this;
}

// A panel that becomes active takes up the saved balance, so a copy that went stale while
// another panel changed it never overwrites it.
void IAPZombie::OnEnabled() {
  ShowBalance();
  ShowOffers();
}

void IAPZombie::OnFirstFrame() {
  // The controller is shared by all panels: a later panel asks for set-up again only if none has
  // arrived yet.
  if (!m_StoreController) InitializePurchasing();
}

void IAPZombie::OnFrame() {
  ShowBalance();
  ShowOffers();
}

void IAPZombie::ShowOffers() {
  // Worked out afresh on every frame, so the packs appear by themselves once the store answers,
  // however late that is.
  const bool selling = IsInitialized();
  for (const eng::ObjectRef& pack : packButtons)
    if (eng::GameObject* button = pack.get()) button->SetActive(selling);
  // ShowPrices uses the controller without a check, so it may run only while selling.
  if (selling) ShowPrices();
  if (eng::GameObject* restore = restoreButton.get())
    restore->SetActive(selling && engine().store().isApple());
  if (eng::GameObject* quiet = noStoreLook.get()) quiet->SetActive(!selling);
}

void IAPZombie::ShowPrices() {
  // Bounded by both lists, so a scene may supply fewer price labels than there are packs.
  for (std::size_t i = 0; i < packPrices.size() && i < kPacks.size(); ++i) {
    eng::Text* label = packPrices[i].get();
    if (!label) continue;
    const eng::Product* product = m_StoreController->WithID(*ProductIds()[i]);
    // The view points into the product's own text or the constant, so no copy is made; it is used
    // at once, while the product is still there.
    const std::string_view price =
        product && !product->price.empty() ? std::string_view(product->price) : kNoPrice;
    label->SetText(price);
  }
}

void IAPZombie::ShowBalance() {
  brain_balance::TakeUp(engine().prefs(), countBrainHit);
  // The label is optional; the balance above is taken up even without one.
  if (eng::Text* label = currentBrain.get()) label->SetText("x" + std::to_string(countBrainHit));
}

void IAPZombie::InitializePurchasing() {
  if (IsInitialized()) return;
  std::vector<eng::ProductDefinition> products;
  // Consumable, so that the same pack can be bought again and again.
  for (std::size_t i = 0; i < kPacks.size(); ++i)
    products.push_back({*ProductIds()[i], eng::ProductType::Consumable,
                        std::to_string(kPacks[i].brains) + " brains"});
  engine().store().Initialize(std::move(products), listener);
}

bool IAPZombie::IsInitialized() {
  // Both pointers are needed: buying goes through the controller, restoring through the
  // extensions.
  return m_StoreController && m_StoreExtensionProvider;
}

void IAPZombie::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    eng::Log::Warning("BuyProductID FAIL. Not initialized.");
    return;
  }
  const eng::Product* product = m_StoreController->WithID(productId);
  // An unknown identifier gives no product, so that is tested before its availability is read.
  if (!product || !product->availableToPurchase) {
    eng::Log::Warning(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
        "for purchase");
    return;
  }
  eng::Log::Info("Purchasing product asychronously: '" + product->id + "'");
  // This only starts the purchase. Nothing is credited here; the outcome comes later, to
  // ProcessPurchase or OnPurchaseFailed.
  m_StoreController->InitiatePurchase(*product);
}

// Only a purchase the store reports completed reaches here; it is always answered complete.
eng::PurchaseProcessingResult IAPZombie::ProcessPurchase(const eng::Product& product) {
  for (std::size_t i = 0; i < kPacks.size(); ++i) {
    // The position of the matching identifier picks the pack: a match at index 2 credits 81 brains
    // and reports "IAP_BuyBrain_81".
    if (product.id != *ProductIds()[i]) continue;
    // Credited before Complete is returned, because that answer tells the store the purchase has
    // been dealt with.
    Credit(kPacks[i].brains);
    AdsManager::LogEvent(std::string(kPacks[i].event));
    return eng::PurchaseProcessingResult::Complete;
  }
  eng::Log::Warning("ProcessPurchase: FAIL. Unrecognized product: '" + product.id + "'");
  return eng::PurchaseProcessingResult::Complete;
}

void IAPZombie::OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason) {
  eng::Log::Warning("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                    "', PurchaseFailureReason: " + eng::ReasonName(reason));
}

void IAPZombie::OnInitialized(eng::StoreController& controller, eng::StoreExtensions& extensions) {
  eng::Log::Info("OnInitialized: PASS");
  m_StoreController = &controller;
  m_StoreExtensionProvider = &extensions;
}

void IAPZombie::OnInitializeFailed(eng::InitializationFailureReason reason) {
  // The pointers are left alone, so after a failed first set-up IsInitialized stays false and the
  // panel keeps showing noStoreLook.
  eng::Log::Warning(std::string("OnInitializeFailed InitializationFailureReason:") +
                    eng::ReasonName(reason));
}

void IAPZombie::Credit(int num) {
  // Static and reached through the current engine, since a purchase can complete when no panel
  // exists. The balance is saved all the same, and the next panel takes it up.
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) return;
  brain_balance::Add(engine->prefs(), num);
  if (IAPZombie* panel = instanceShop.get()) panel->ShowBalance();
}

void IAPZombie::BuyBrain(int num) {
  Credit(num);
  // Credit refreshes the panel held in instanceShop; this covers the case where that is a
  // different one.
  ShowBalance();
}

void IAPZombie::BonusCoin() {
  BuyBrain(2);
  if (eng::GameObject* toast = rewardToast.get()) {
    toast->SetActive(false);  // a toast still on show starts again
    toast->SetActive(true);
  }
  // The menu has a brain label of its own. It copies this panel's text, which is already up to
  // date because BuyBrain ran first.
  UIManager* menu = UIManager::instance.get();
  eng::Text* label = currentBrain.get();
  if (menu && label)
    if (eng::Text* shown = menu->currentBrain.get()) shown->SetText(label->text());
  eng::Log::Info("Buy 2 Coin");
}

void IAPZombie::RestorePurchases() {
  if (!IsInitialized()) {
    eng::Log::Warning("RestorePurchases FAIL. Not initialized.");
    return;
  }
  eng::PurchaseService& store = engine().store();
  // The extensions may be used without a check because IsInitialized passed above. Off Apple's
  // platforms the pointer stays null and the next test ends the call.
  eng::AppleExtensions* apple = store.isApple() ? m_StoreExtensionProvider->apple() : nullptr;
  if (!apple) {
    eng::Log::Warning("RestorePurchases FAIL. Not supported on this platform. Current = " +
                      store.platformName());
    return;
  }
  eng::Log::Info("RestorePurchases started ...");
  // The answer is only logged; this callback credits nothing.
  apple->RestoreTransactions([](bool result) {
    eng::Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                   ". If no further messages, no purchases available to restore.");
  });
}
