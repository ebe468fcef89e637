/*
 * Decides when videos and interstitials may be shown and hands out what a finished video earns. A
 * rewarded video runs from ShowRewarded through the ads service to AdCallbackhanler, which uses
 * the number noted at the start to pick the reward. Interstitials and events take a separate
 * static path to the host's current activity, so they work without a component at hand and do
 * nothing when there is no engine or activity.
 */
#include "services/ads_manager.h"

#include "items/each_item.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "progress/daily_round.h"
#include "services/iap_zombie.h"
#include "ui/ui_story_manager.h"

namespace {

constexpr double kMillisPerSecond = 1000;

eng::Engine* Running() {
  return eng::Engine::Current();
}

}  // namespace

void AdsManager::OnCreate() {
  _instance = this;
  engine().KeepAcrossLoads(gameObject());
}

void AdsManager::OnFirstFrame() {
  eng::AdsService& ads = engine().ads();
  if (ads.isSupported() && !ads.isInitialized()) ads.Initialize(gameId);
  // Start-up counts as an interstitial, so the first real one also waits out the full delay.
  lastAdsTime = engine().device().Now();
  eng::Log::Info(std::string("Ads initialized: ") + (ads.isInitialized() ? "true" : "false"));
  StartRoutine(CheckRewardRoutine());
}

eng::Routine AdsManager::CheckRewardRoutine() {
  for (;;) {
    // The wait comes first; until it ends the button shows what SetHintButton found.
    co_await eng::WaitSeconds(kHintCheckSeconds);
    if (eng::GameObject* hint = hintBtn.get()) hint->SetActive(showing_ || RewardIsReady());
  }
}

void AdsManager::SetHintButton(eng::GameObject* button) {
  hintBtn = button;
  if (button) button->SetActive(RewardIsReady());
}

// The daily round is the same for everyone: no video adds to it.
bool AdsManager::RewardIsReady() const {
  if (DailyRound::day != 0) return false;
  return engine().ads().IsReady();
}

void AdsManager::ShowRewarded(int num) {
  adNum = num;
  eng::Log::Info("ShowRewarded " + std::to_string(num));
  if (!RewardIsReady()) return;
  // Set before Show, so that a result delivered from within Show still has the last word.
  showing_ = true;
  // The callback holds a Ref rather than a bare pointer: a result that arrives after the component
  // has gone is dropped.
  engine().ads().Show([self = eng::Ref<AdsManager>(this)](eng::ShowResult result) {
    if (AdsManager* ads = self.get()) ads->AdCallbackhanler(result);
  });
}

void AdsManager::AdCallbackhanler(eng::ShowResult result) {
  showing_ = false;
  eng::Log::Info(std::string("Rewarded video ") + eng::ShowResultName(result));
  switch (result) {
    case eng::ShowResult::Finished:
      if (adNum == kBrainReward) {
        if (IAPZombie* shop = IAPZombie::instanceShop.get()) shop->BonusCoin();
      } else if (adNum == kItemReward) {
        GrantRandomItem();
        ResumePlay();
      }
      break;
    case eng::ShowResult::Skipped:
    case eng::ShowResult::Failed:
      // An unfinished video earns nothing, but play still has to go on; the menu's brain reward
      // has no play to resume.
      if (adNum == kItemReward) ResumePlay();
      break;
  }
}

void AdsManager::GrantRandomItem() {
  // Drawn before the check below, so the random sequence advances equally with or without an
  // EachItem.
  const int r = engine().random().Range(1, 4);
  EachItem* items = EachItem::instanceEI.get();
  if (!items) return;
  if (r == 1) items->TangMeat();
  if (r == 2) items->TangtBomb();
  if (r == 3) items->TangtLigh();
}

void AdsManager::ResumePlay() {
  if (UIStoryManager* screens = UIStoryManager::_instance.get()) screens->Resume();
}

bool AdsManager::IsInterReady() {
  eng::Engine* engine = Running();
  if (!engine) return false;
  const double elapsed =
      static_cast<double>(engine->device().Now().unixMillis - lastAdsTime.unixMillis) /
      kMillisPerSecond;
  // Strictly more than the delay: with 60 configured, 60000 ms is too early and 60001 ms is
  // enough.
  return elapsed > engine->remoteConfig().GetInt(kAdCountTime, kDefaultAdCountTime);
}

void AdsManager::display() {
  if (!IsInterReady()) return;
  LogEvent("ShowInters");
  eng::HostActivity* activity = getCurrentActivity();
  if (!activity) return;
  activity->Call("s", {});
  // Restarted only after the host was called, so an attempt without an activity doesn't use up the
  // delay. Running() can't be null here, as IsInterReady has just checked it.
  lastAdsTime = Running()->device().Now();
}

void AdsManager::LogEvent(const std::string& customEvent) {
  if (eng::HostActivity* activity = getCurrentActivity()) activity->Call("l", {customEvent});
}

eng::HostActivity* AdsManager::getCurrentActivity() {
  eng::Engine* engine = Running();
  return engine ? engine->host().CurrentActivity() : nullptr;
}
