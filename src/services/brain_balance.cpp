/*
 * Keeps the saved number and its two in-memory copies equal. Add reads through TakeUp first, so
 * what is saved wins over what is in memory.
 */
#include "services/brain_balance.h"

#include "core/saved_counter.h"
#include "core/saved_keys.h"
#include "platform/prefs.h"
#include "services/iap_zombie.h"
#include "services/shop_brain_manager.h"

namespace brain_balance {

void TakeUp(eng::Prefs& prefs, int& copy) {
  if (!prefs.HasKey(keys::kCountBrainHit)) {
    prefs.SetInt(keys::kCountBrainHit, copy);
    return;
  }
  copy = prefs.GetInt(keys::kCountBrainHit, copy);
}

int Add(eng::Prefs& prefs, int num) {
  // Counts only while nothing is saved: with 5 here and 12 saved, adding 2 gives 14.
  int balance = IAPZombie::countBrainHit;
  TakeUp(prefs, balance);
  balance = SaturatingAdd(balance, num);
  prefs.SetInt(keys::kCountBrainHit, balance);
  IAPZombie::countBrainHit = balance;
  ShopBrainManager::countBrainHit = balance;
  return balance;
}

}  // namespace brain_balance
