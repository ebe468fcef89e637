// The lucky-reward dialog: opens and closes the dialog among its object's children, and its
// reward buttons credit a number of items of one kind to the item bar's stock (nothing where there
// is no item bar). At most one lives: a second one removes itself at its creation.
#pragma once

#include "core/shared_values.h"
#include "platform/component.h"
#include "platform/ref.h"

class Dialog;

class DialogCall : public eng::Component {
 public:
  static inline eng::Ref<DialogCall> instanceDialogCall;

  DialogCall();
  void OnCreate() override;

  void Open();
  void Close();
  void RewardShopTangMeat(int meat);
  void RewardShopTangtLigh(int ligh);
  void RewardShopTangtBomb(int bomb);
  void BuyShop6() {}
  void BuyShop16() {}
  void BuyShop21() {}
  void BuyShop23() {}

 private:
  Dialog* OwnDialog() const;
};

inline const SharedValues kDialogCallValues{
    {"DialogCall::instanceDialogCall", DialogCall::instanceDialogCall, kUnhashed}};
