/*
 * Recolours a Buy button and its price from the saved stock and balance on every frame.
 */
#include "ui/buy_look.h"

#include "core/saved_keys.h"
#include "platform/engine.h"
#include "ui/ui_manager.h"

void BuyLook::OnFrame() {
  const eng::Prefs& prefs = engine().prefs();
  // If the cap were 99 and a purchase 3, a stock of 96 could still buy and 97 would be full.
  const bool full = prefs.GetInt(key, 0) > UIManager::kItemCap - UIManager::kItemsPerPurchase;
  const bool short_of_brains = prefs.GetInt(keys::kCountBrainHit, 0) < price;
  if (eng::Image* image = face.get()) image->SetColor(full ? kGreyFace : kFace);
  if (eng::Text* text = priceText.get())
    text->SetColor(short_of_brains && !full ? kShortPrice : kFace);
}
