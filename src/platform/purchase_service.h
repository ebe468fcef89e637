// In-app purchases of consumable products: the products are configured by identifier, the
// service is set up with a listener, a purchase is started on the controller, and the result
// comes later through the listener. Restoring purchases is an Apple extension.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

enum class ProductType { Consumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::string title;  // what a store shows the player
};

struct Product {
  std::string id;
  std::string storeSpecificId;
  bool availableToPurchase = true;
  std::string title;
  std::string price;  // the store's own price text, in the player's currency; empty if it gave none
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

const char* ReasonName(InitializationFailureReason reason);
const char* ReasonName(PurchaseFailureReason reason);

class StoreController {
 public:
  virtual ~StoreController() = default;
  // The configured product of that identifier, or nullptr.
  virtual const Product* WithID(std::string_view id) const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
};

class AppleExtensions {
 public:
  virtual ~AppleExtensions() = default;
  virtual void RestoreTransactions(std::function<void(bool)> answer) = 0;
};

class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
  // nullptr off Apple's platforms.
  virtual AppleExtensions* apple() { return nullptr; }
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  // The listener must outlive the service's use of it.
  virtual void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) = 0;
  // The platform's name, for log lines, and whether it is one of Apple's.
  virtual std::string platformName() const = 0;
  virtual bool isApple() const { return false; }
};

// No store on this device: set-up fails at once.
class NoStore final : public PurchaseService {
 public:
  void Initialize(std::vector<ProductDefinition>, StoreListener& listener) override {
    listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
  }
  std::string platformName() const override { return "Headless"; }
};

// A store answered by hand, for tests: set-up ends on `Ready` or `Refuse`, purchases wait for
// `Complete` or `Fail`.
class ScriptedStore final : public PurchaseService, public StoreController, public StoreExtensions {
 public:
  void Initialize(std::vector<ProductDefinition> defs, StoreListener& l) override {
    ++initializations;
    definitions = std::move(defs);
    listener = &l;
  }
  std::string platformName() const override { return "Scripted"; }

  const Product* WithID(std::string_view id) const override {
    for (const Product& p : products)
      if (p.id == id) return &p;
    return nullptr;
  }
  void InitiatePurchase(const Product& product) override { started.push_back(product.id); }

  // Set-up ends with the products defined, each at its price in `prices` (none where absent).
  void Ready() {
    products.clear();
    for (const ProductDefinition& d : definitions) {
      const auto price = prices.find(d.id);
      products.push_back(
          {d.id, d.id, true, d.title, price == prices.end() ? std::string() : price->second});
    }
    if (listener) listener->OnInitialized(*this, *this);
  }
  void Refuse(InitializationFailureReason reason) {
    if (listener) listener->OnInitializeFailed(reason);
  }
  // The store reports `id` bought; what the game answered is kept in `answers`.
  void Complete(const std::string& id) {
    if (listener) answers.push_back(listener->ProcessPurchase({id, id, true, {}, {}}));
  }
  void Fail(const std::string& id, PurchaseFailureReason reason) {
    if (listener) listener->OnPurchaseFailed({id, id, true, {}, {}}, reason);
  }

  int initializations = 0;
  std::vector<ProductDefinition> definitions;
  std::map<std::string, std::string, std::less<>> prices;  // by product identifier
  std::vector<Product> products;
  std::vector<std::string> started;
  std::vector<PurchaseProcessingResult> answers;
  StoreListener* listener = nullptr;
};

}  // namespace eng
