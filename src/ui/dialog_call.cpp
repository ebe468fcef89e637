/*
 * Routes named actions to two places: Open and Close go to the dialog among the children, and the
 * reward actions pass their number on to the shared EachItem as the amount. OnCreate decides which
 * object holds instanceDialogCall.
 */
#include "ui/dialog_call.h"

#include "items/each_item.h"
#include "platform/engine.h"
#include "ui/dialog.h"

DialogCall::DialogCall() {
  using Args = const eng::ActionArgs&;
  RegisterAction("Open", [this] { Open(); });
  RegisterAction("Close", [this] { Close(); });
  RegisterAction("RewardShopTangMeat", [this](Args a) { RewardShopTangMeat(a.number); });
  RegisterAction("RewardShopTangtLigh", [this](Args a) { RewardShopTangtLigh(a.number); });
  RegisterAction("RewardShopTangtBomb", [this](Args a) { RewardShopTangtBomb(a.number); });
  for (const char* pack : {"BuyShop6", "BuyShop16", "BuyShop21", "BuyShop23"})
    RegisterAction(pack, [] {});
}

void DialogCall::OnCreate() {
  // A different live instance keeps its place. The early return matters: without it the object
  // being removed would take over the shared reference.
  if (DialogCall* live = instanceDialogCall.get(); live && live != this) {
    engine().Remove(gameObject());
    return;
  }
  instanceDialogCall = this;
}

Dialog* DialogCall::OwnDialog() const {
  // Looks at direct children in order and takes the first Dialog; one on this object itself or
  // deeper down is not found.
  for (std::size_t i = 0; i < gameObject().childCount(); ++i)
    if (auto* dialog = gameObject().Child(i).GetComponent<Dialog>()) return dialog;
  return nullptr;
}

void DialogCall::Open() {
  if (Dialog* dialog = OwnDialog()) dialog->Open();
}

void DialogCall::Close() {
  if (Dialog* dialog = OwnDialog()) dialog->Close();
}

void DialogCall::RewardShopTangMeat(int meat) {
  if (EachItem* items = EachItem::instanceEI.get()) items->LuckyTangMeat(meat);
}

void DialogCall::RewardShopTangtLigh(int ligh) {
  if (EachItem* items = EachItem::instanceEI.get()) items->LuckyTangtLigh(ligh);
}

void DialogCall::RewardShopTangtBomb(int bomb) {
  if (EachItem* items = EachItem::instanceEI.get()) items->LuckyTangtBomb(bomb);
}
