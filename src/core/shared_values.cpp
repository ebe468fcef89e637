#include "core/shared_values.h"

#include "items/each_item.h"
#include "play/check_heart.h"
#include "play/kill_count.h"
#include "play/score.h"
#include "progress/active_level_btb.h"
#include "progress/daily_round.h"
#include "services/ads_manager.h"
#include "services/iap_zombie.h"
#include "services/rate_manager.h"
#include "services/shop_brain_manager.h"
#include "ui/app_focus.h"
#include "ui/dialog_call.h"
#include "ui/ui_manager.h"
#include "ui/ui_story_manager.h"
#include "waves/spawm_tranform_auto.h"
#include "waves/survival_manager.h"
#include "waves/timer_mode_manager.h"

void ResetSharedValues() {
  UIManager::level = 0;
  UIManager::isMenuLevel = false;
  UIManager::isMenuSurvival = false;
  UIManager::countMeat = 3;
  UIManager::countLighting = 3;
  UIManager::countBomb = 3;
  UIManager::instance.reset();
  ActiveLevelBtb::currentLevel = 0;
  DailyRound::day = 0;
  CheckHeart::myheart = 0;
  CheckHeart::comboInt = 0;
  CheckHeart::timerDefault = 0;
  CheckHeart::overgameIs = false;
  Score::score = 0;
  KillCount::byKind.clear();
  Score::coinScore = 0;
  IAPZombie::countBrainHit = 0;
  IAPZombie::instanceShop.reset();
  IAPZombie::m_StoreController = nullptr;
  IAPZombie::m_StoreExtensionProvider = nullptr;
  ShopBrainManager::countBrainHit = 0;
  ShopBrainManager::instanceShop.reset();
  UIStoryManager::isDialog = false;
  UIStoryManager::isRestart = false;
  AppFocus::soundPausedForFocus = false;
  UIStoryManager::_instance.reset();
  DialogCall::instanceDialogCall.reset();
  AdsManager::lastAdsTime = {};
  AdsManager::_instance.reset();
  RateManager::_instance.reset();
  RateManager::oldTimeExec = eng::DateTime{eng::DateTime::kEarliest};
  SpawmTranformAuto::isdirection = false;
  SurvivalManager::isdirection = false;
  TimerModeManager::isdirection = false;
  EachItem::instanceEI.reset();
}
