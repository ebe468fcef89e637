/*
 * Runs the menu. Buttons call actions by name; many of these click, trigger a screen's exit
 * animation and start a routine that swaps the screens after a wait. OnCreate sets the mode locks,
 * OnFirstFrame loads the saved settings and counts and picks the opening screen, and OnFrame polls
 * for a way back. The mode actions and ChooseLevel store typeModeInt, which LoadModeScene later
 * turns into a scene, so it has to be set before a routine that ends there.
 */
#include "ui/ui_manager.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "core/access_settings.h"
#include "core/saved_counter.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/url.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "progress/active_level_btb.h"
#include "progress/daily_round.h"
#include "services/ads_manager.h"
#include "services/iap_zombie.h"
#include "ui/setting_switch.h"

namespace {

// The delays of the screen moves, in seconds.
constexpr float kHintSeconds = 0.5f;
// This time, kOpenSeconds, kPlaySeconds and kNoShopPlaySeconds go through Moving() and change with
// less motion asked for; the times of the hints, notices and the bump are waited in full.
constexpr float kLeaveSeconds = 0.5f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kLockNoticeSeconds = 1;
constexpr float kPlaySeconds = 0.45f;
constexpr float kNoShopPlaySeconds = 0.68f;
constexpr float kBumpSeconds = 0.3f;
constexpr float kNotEnoughSeconds = 0.8f;  // the notice, before the brain shop opens
constexpr float kBumpScale = 1.2f;

constexpr std::string_view kFeedbackSubject = "Tombthumper Feedback";
constexpr std::string_view kFeedbackBody = "Please send us your advise: ";

// False also for a screen that is switched on itself but sits under a hidden parent.
bool Showing(const eng::ObjectRef& screen) {
  const eng::GameObject* o = screen.get();
  return o && o->ActiveInHierarchy();
}

void Show(const eng::ObjectRef& screen, bool shown) {
  if (eng::GameObject* o = screen.get()) o->SetActive(shown);
}

// Null for a screen that is not set or has no animator; Trigger and SetBool then do nothing, and
// the routines still swap the screens.
eng::Animator* AnimatorOf(const eng::ObjectRef& screen) {
  eng::GameObject* o = screen.get();
  return o ? o->GetComponent<eng::Animator>() : nullptr;
}

void Trigger(const eng::ObjectRef& screen, const std::string& name) {
  if (eng::Animator* a = AnimatorOf(screen)) a->SetTrigger(name);
}

void SetBool(const eng::ObjectRef& screen, const std::string& name, bool value) {
  if (eng::Animator* a = AnimatorOf(screen)) a->SetBool(name, value);
}

void SetScale(eng::GameObject* o, float scale) {
  if (o) o->SetLocalScale({scale, scale, scale});
}

void ShowCount(const eng::Ref<eng::Text>& text, int count) {
  if (eng::Text* t = text.get()) t->SetText(std::to_string(count));
}

}  // namespace

UIManager::UIManager() {
  RegisterHandlers();
}

// Ties each action name to its method, passing on the object or the number the caller gave. The
// names, odd spellings included, must stay in step with whatever calls them.
void UIManager::RegisterHandlers() {
  using Args = const eng::ActionArgs&;
  RegisterAction("PlayDown", [this](Args a) { PlayDown(a.object); });
  RegisterAction("PlayUp", [this](Args a) { PlayUp(a.object); });
  RegisterAction("Help", [this](Args a) { Help(a.object); });
  RegisterAction("AchivementUp", [this](Args a) { AchivementUp(a.object); });
  RegisterAction("HighScore", [this](Args a) { HighScore(a.object); });
  RegisterAction("LoadTableLevel", [this](Args a) { LoadTableLevel(a.object); });
  RegisterAction("LoadSuvival", [this](Args a) { LoadSuvival(a.object); });
  RegisterAction("LoadTime", [this](Args a) { LoadTime(a.object); });
  RegisterAction("LoadDaily", [this](Args a) { LoadDaily(a.object); });
  RegisterAction("ChooseLevel", [this](Args a) { ChooseLevel(a.object); });
  RegisterAction("PlayGame", [this](Args a) { PlayGame(a.object); });
  RegisterAction("Back", [this] { Back(); });
  RegisterAction("OnlyButton", [this] { OnlyButton(); });
  RegisterAction("Moregame", [this](Args a) { Moregame(a.object); });
  RegisterAction("Rate", [this](Args a) { Rate(a.object); });
  RegisterAction("Btn_Feedback_Click", [this] { Btn_Feedback_Click(); });
  RegisterAction("BuyItem", [this](Args a) { BuyItem(a.number); });
  RegisterAction("MoreBraian", [this](Args a) { MoreBraian(a.object); });
  RegisterAction("RewardCoin", [this] { RewardCoin(); });
  RegisterAction("SettingDown", [this](Args a) { SettingDown(a.object); });
  RegisterAction("SettingUp", [this](Args a) { SettingUp(a.object); });
  RegisterAction("Sound", [this](Args a) { Sound(a.object); });
  RegisterAction("SoundEmpty", [this](Args a) { SoundEmpty(a.object); });
}

// ---- start-up and frames ----

void UIManager::OnCreate() {
  // The level table mends "CurrentLevel" from the stars; the modes open from the mended value.
  ActiveLevelBtb::OpenLevels(engine().prefs());
  currentLevel = ActiveLevelBtb::currentLevel;
  // Sprite 0 stands for an open mode and 1 for a locked one. The second and third pictures share
  // the kTimeRushLevel condition, the same one that LoadTime and LoadDaily test before they open.
  const bool survival = currentLevel >= kSurvivalLevel;
  const bool time_rush = currentLevel >= kTimeRushLevel;
  if (eng::Image* image = modeBtnImg[0].get()) image->SetSprite(unlockSprite[survival ? 0 : 1]);
  if (eng::Image* image = modeBtnImg[1].get()) image->SetSprite(unlockSprite[time_rush ? 0 : 1]);
  if (eng::Image* image = modeBtnImg[2].get()) image->SetSprite(unlockSprite[time_rush ? 0 : 1]);
  DailyRound::day = 0;  // a daily round ends in the menu
  engine().input().SetMultiTouchEnabled(false);
  engine().time().SetTimeScale(1);  // the menu runs at full speed, whatever speed play chose
  instance = this;
}

// Loads what the menu shows from the saved values, then chooses the first screen. The audio
// sources have to be found before the saved switches are applied to them.
void UIManager::OnFirstFrame() {
  eng::Prefs& prefs = engine().prefs();
  CheckHeart::myheart = 0;
  ownBrainInt = prefs.GetInt(keys::kCountBrainHit, 0);
  // Copies the balance into the kBrainsOwned counter at each start of the menu; BuyItem does not
  // touch that counter.
  prefs.SetInt(keys::Object(keys::kBrainsOwned), ownBrainInt);
  useBrainInt = prefs.GetInt(keys::Object(keys::kBrainsSpent), 0);
  bgAudiSource = gameObject().GetComponent<eng::AudioSource>();
  cam = engine().FindWithTag(tags::kMainCamera);
  btbAudiSource = cam ? cam->GetComponent<eng::AudioSource>() : nullptr;
  BGsoundInt = prefs.GetInt(keys::kBGsoundInt, keys::kOn);
  BtbSoundInt = prefs.GetInt(keys::kBtbSoundInt, keys::kOn);
  vibrateInt = prefs.GetInt(keys::kVibrateInt, keys::kOn);
  // Marker and source follow the saved value here without storing it again, unlike in
  // SwitchSetting.
  SetActiveSoundChild(BGsoundInt, BgSoundChild.get(), bgAudiSource.get());
  SetActiveSoundChild(BtbSoundInt, BtbSoundChild.get(), btbAudiSource.get());
  SetActiveVibrateChild(vibrateInt, VibrateChild.get());
  // The static's present value is the fallback, so with no saved value the run keeps what it has.
  Score::coinScore = prefs.GetInt(keys::kCoinScore, Score::coinScore);
  IAPZombie::countBrainHit = prefs.GetInt(keys::kCountBrainHit, IAPZombie::countBrainHit);
  ShowBrains();
  animSetting = AnimatorOf(setting);
  Show(chooseMode, false);
  engine().audio().SetPaused(false);
  Show(buyItemDialog, false);
  // The level table wins when both flags are set; isMenuSurvival alone, as RoundButtons sets it,
  // opens the mode choice that was hidden just above.
  if (isMenuLevel || isMenuSurvival) {
    Show(isMenuLevel ? tableLevel : chooseMode, true);
    Show(start1, false);
  } else {
    Show(start1, true);
  }
  ShowItemCounts();
  engine().device().SetSleepTimeout(eng::Device::kNeverSleep);
}

void UIManager::OnFrame() {
  BackSteps(engine().input().BackPressed());
  // Read from the store every frame, so brains gained outside this class show without a call from
  // there.
  ShowBrains();
}

// Every step is tested in this frame: one back-key press reaches every screen that is showing,
// while the on-screen back button's request is taken by the first screen that acts on it.
void UIManager::BackSteps(bool key) {
  // Reads isBack anew at each step: the first step to act clears it and so hides the request from
  // the later ones, while `key` stays true for all of them. A request that no screen takes waits
  // in isBack for a later frame.
  auto back = [&] { return isBack || key; };
  // The title answers the back key alone, with a hint that DelayTap hides after half a second.
  if (key && Showing(start1)) {
    Click();
    Show(doubleTab, true);
    StartRoutine(DelayTap());
    isBack = false;
  }
  if (Showing(doubleTab) && key) {  // the game never closes itself
    Click();
    isBack = false;
  }
  if (Showing(achivementOriginal) && back()) {
    SetBool(achivementOriginal, "isShowAchivement", true);
    StartRoutine(DelaySetActive(timeDelaySetactive, achivementOriginal));
    Click();
    isBack = false;
  }
  if (Showing(highscoreObj) && back()) {
    Trigger(highscoreObj, "isPlay");
    StartRoutine(DelaySetActive(timeDelaySetactive, highscoreObj));
    Click();
    isBack = false;
  }
  if (Showing(chooseMode) && back()) {
    Click();
    Trigger(chooseMode, "ModePlay");
    // The first object is the screen to show after the wait, the second the one to hide.
    StartRoutine(DelayBackGeneral(kLeaveSeconds, start1, chooseMode));
    isBack = false;
    HideLockNotices(true);
  }
  if (Showing(tableLevel) && back()) {
    Click();
    Trigger(tableLevel, "LevelPlay");
    StartRoutine(DelayBackGeneral(kLeaveSeconds, chooseMode, tableLevel));
    isBack = false;
  }
  // Goes back to the mode choice, even when the dialog was reached from the level table.
  if (Showing(buyItemDialog) && back()) {
    Click();
    Trigger(buyItemDialog, "isPlay");
    StartRoutine(DelayBackFromBuy(kLeaveSeconds));
    isBack = false;
  }
  if (Showing(shop) && back()) {
    Click();
    SetBool(shop, "ShopPlay", true);
    StartRoutine(DelayShop(kLeaveSeconds));
    isBack = false;
  }
}

void UIManager::ShowBrains() {
  if (eng::Text* text = currentBrain.get())
    text->SetText("x" + std::to_string(engine().prefs().GetInt(keys::kCountBrainHit, 0)));
}

// The members are their own fallbacks, so an item with no saved count keeps the one it has here.
void UIManager::ShowItemCounts() {
  const eng::Prefs& prefs = engine().prefs();
  countMeat = prefs.GetInt(keys::kCountMeat, countMeat);
  countLighting = prefs.GetInt(keys::kCountLighting, countLighting);
  countBomb = prefs.GetInt(keys::kCountBomb, countBomb);
  ShowCount(countMeatTxt, countMeat);
  ShowCount(countLightingTxt, countLighting);
  ShowCount(countBombTxt, countBomb);
}

// Tests the member that SwitchSetting writes, so a change of the sound switch holds from the next
// click on.
void UIManager::Click() {
  if (BtbSoundInt != keys::kOn) return;
  if (eng::AudioSource* source = btbAudiSource.get()) source->Play();
}

// ---- navigation ----

void UIManager::PlayDown(eng::GameObject* child) {
  if (child) child->SetActive(true);
}

// Puts the mode choice up at once; the title is hidden only when DelayLoadMode has waited.
void UIManager::PlayUp(eng::GameObject* child) {
  Click();
  if (child) child->SetActive(false);
  Show(chooseMode, true);
  StartRoutine(DelayLoadMode());
}

void UIManager::Help(eng::GameObject* child) {
  Click();
  if (child) child->SetActive(false);
  SetBool(start1, "Hide", true);
  StartRoutine(DelayLoadMode());
}

void UIManager::AchivementUp(eng::GameObject* screen) {
  Click();
  // Kept because the screen arrives with the button press, and BackSteps needs it later to close
  // the right one.
  achivementOriginal = screen;
  SetBool(start1, "Hide", true);
  StartRoutine(DelaySetFalseStart(screen));
}

void UIManager::HighScore(eng::GameObject*) {
  Click();
  SetBool(start1, "Hide", true);
  StartRoutine(DelaySetFalseStart(highscoreObj));
}

// Notice 0 belongs to survival, notice 1 to both time rush and the daily round. Passing false
// leaves the survival one up.
void UIManager::HideLockNotices(bool both) {
  if (both) Show(dialogKeep[0], false);
  Show(dialogKeep[1], false);
}

void UIManager::LoadTableLevel(eng::GameObject* button) {
  Click();
  SetScale(button, 1);
  Trigger(chooseMode, "ModePlay");
  StartRoutine(DelayLoadTableLevel(kOpenSeconds, tableLevel));
  HideLockNotices(true);
}

void UIManager::LoadSuvival(eng::GameObject* button) {
  Click();
  SetScale(button, 1);
  // Both the button's tag and the level reached must fit; otherwise the lock notice shows for a
  // second. When open, the item dialog comes next, and the scene is loaded only from PlayGame.
  if (button && button->CompareTag(tags::kSurvival) && currentLevel >= kSurvivalLevel) {
    typeModeInt = 2;
    Trigger(chooseMode, "ModePlay");
    StartRoutine(DelayLoadSurvival(kLeaveSeconds));
  } else {
    Show(dialogKeep[0], true);
    StartRoutine(DelayFalse(dialogKeep[0], kLockNoticeSeconds));
  }
  // Puts away the other mode's notice only, as the survival one may have been shown just above.
  HideLockNotices(false);
}

// Works as LoadSuvival does, with type 3. DelayLoadSurvival serves both modes, since it merely
// swaps the mode choice for the item dialog.
void UIManager::LoadTime(eng::GameObject* button) {
  Click();
  SetScale(button, 1);
  if (button && button->CompareTag(tags::kTimeMode) && currentLevel >= kTimeRushLevel) {
    typeModeInt = 3;
    Trigger(chooseMode, "ModePlay");
    StartRoutine(DelayLoadSurvival(kLeaveSeconds));
  } else {
    Show(dialogKeep[1], true);
    StartRoutine(DelayFalse(dialogKeep[1], kLockNoticeSeconds));
  }
}

// Goes straight to the scene without the item dialog. It shares type 3 with time rush, so
// DailyRound::day is what marks the round as daily; it is set here before the load and put back to
// 0 by OnCreate.
void UIManager::LoadDaily(eng::GameObject* button) {
  Click();
  SetScale(button, 1);
  if (currentLevel >= kTimeRushLevel) {
    DailyRound::day = DailyRound::DayOf(engine().device().Now());
    typeModeInt = 3;
    Trigger(chooseMode, "ModePlay");
    StartRoutine(DelayLoadDaily(kLeaveSeconds));
  } else {
    Show(dialogKeep[1], true);
    StartRoutine(DelayFalse(dialogKeep[1], kLockNoticeSeconds));
  }
}

void UIManager::ChooseLevel(eng::GameObject* button) {
  Click();
  typeModeInt = 1;
  if (!button) return;
  const std::string& name = button->name();
  int chosen = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), chosen);
  // The button's whole name must be a number that fits an int: "12" chooses level 12, while "12a",
  // an empty name or one too large is refused and leaves `level` as it was.
  if (error != std::errc() || end != name.data() + name.size()) return;
  level = chosen;
  Trigger(tableLevel, "LevelPlay");
  // Levels up to and including kLastFreeLevel start without the item dialog.
  if (level > kLastFreeLevel) {
    StartRoutine(DelayLoadBuyItem(kLeaveSeconds));
  } else {
    StartRoutine(DelayPlaygameForNoShop());
  }
}

void UIManager::PlayGame(eng::GameObject* child) {
  Click();
  if (child) child->SetActive(false);
  Show(buyItemDialog, true);
  Trigger(buyItemDialog, "isPlay");
  StartRoutine(DelayPlaygame());
}

// Type 1 is the level scene, 2 survival and 3 the time scene, used by time rush and the daily
// round alike. Another value loads nothing, so the menu stays.
void UIManager::LoadModeScene() {
  switch (typeModeInt) {
    case 1:
      engine().LoadScene(std::string(scenes::kLevel));
      break;
    case 2:
      engine().LoadScene(std::string(scenes::kSurvival));
      break;
    case 3:
      engine().LoadScene(std::string(scenes::kTimeMode));
      break;
    default:
      break;
  }
}

// Only notes the request; BackSteps acts on it in a frame update, when it finds a screen that is
// showing.
void UIManager::Back() {
  isBack = true;
  eng::Log::Info("BackBTN");
}

void UIManager::OnlyButton() {
  Click();
}

void UIManager::Moregame(eng::GameObject*) {}

void UIManager::Rate(eng::GameObject*) {
  Click();
  // With no store page set, the press only clicks.
  if (!storePage.empty()) engine().device().OpenURL(storePage);
}

// The address, the subject and the body are escaped, so no text of theirs can cut the link
// short or add to it.
void UIManager::Btn_Feedback_Click() {
  engine().device().OpenURL("mailto:" + eng::EscapeAddress(feedbackAddress) +
                            "?subject=" + eng::EscapeURL(kFeedbackSubject) +
                            "&body=" + eng::EscapeURL(kFeedbackBody));
}

// ---- item shop ----

// The purchase table: the price picks the item, its count, its saved key and its count text.
std::optional<UIManager::Purchase> UIManager::ItemOfPrice(int price) {
  // The count is handed out as a pointer to this object's own member, so BuyItem raises the member
  // itself. A price outside the table gives no purchase.
  switch (price) {
    case 5:
      return Purchase{&countMeat, keys::kCountMeat, countMeatTxt};
    case 10:
      return Purchase{&countLighting, keys::kCountLighting, countLightingTxt};
    case 15:
      return Purchase{&countBomb, keys::kCountBomb, countBombTxt};
    default:
      return std::nullopt;
  }
}

// Checks for a known price, then room under the cap, then enough brains; items are added and
// brains taken only when all three hold.
void UIManager::BuyItem(int priceEachItem) {
  Click();
  const std::optional<Purchase> item = ItemOfPrice(priceEachItem);
  if (!item) return;
  eng::GameObject* shown = item->text ? &item->text->gameObject() : nullptr;
  // Asks for room for a whole purchase, so none is cut short and the cap is not passed. Were the
  // cap 99 and 3 items sold at a time, 96 would pass and 97 would be refused, with a bump of the
  // count text.
  if (*item->count > kItemCap - kItemsPerPurchase) {
    SetScale(shown, kBumpScale);
    StartRoutine(DelaySetScaleTxt(kBumpSeconds, shown));
    return;
  }
  // The price is taken from the saved balance, which a brain panel may have raised meanwhile.
  IAPZombie::countBrainHit =
      engine().prefs().GetInt(keys::kCountBrainHit, IAPZombie::countBrainHit);
  // A balance equal to the price is enough. With too few brains the player is led to the brain
  // shop, through the notice where the scene has one and directly where it has none.
  if (IAPZombie::countBrainHit < priceEachItem) {
    if (!notEnoughBrains) return MoreBraian(morebrain.get());
    if (!Showing(notEnoughBrains)) {  // a second tap meanwhile changes nothing
      Show(notEnoughBrains, true);
      StartRoutine(DelayNotEnoughBrains());
    }
    return;
  }
  // From here the purchase goes through: with 12 brains and a price of 10, the item gains
  // kItemsPerPurchase, the balance becomes 2 and useBrainInt grows by 10. Each new value is saved
  // along with its change.
  eng::Prefs& prefs = engine().prefs();
  *item->count += kItemsPerPurchase;
  prefs.SetInt(item->key, *item->count);
  ShowCount(item->text, *item->count);
  IAPZombie::countBrainHit -= priceEachItem;
  prefs.SetInt(keys::kCountBrainHit, IAPZombie::countBrainHit);
  if (eng::Text* brains = currentBrain.get())
    brains->SetText("x" + std::to_string(IAPZombie::countBrainHit));
  // Only brains really spent count towards the spending achievements.
  useBrainInt = SaturatingAdd(useBrainInt, priceEachItem);
  prefs.SetInt(keys::Object(keys::kBrainsSpent), useBrainInt);
}

// Sends the item dialog out and brings the brain shop in. BuyItem also calls it, with `morebrain`
// as the object whose scale is reset.
void UIManager::MoreBraian(eng::GameObject* child) {
  Click();
  SetScale(child, 1);
  Trigger(buyItemDialog, "isPlay");
  StartRoutine(DelayMorebrain(kLeaveSeconds));
}

void UIManager::RewardCoin() {
  Click();
  if (AdsManager* ads = AdsManager::_instance.get()) ads->ShowRewarded(AdsManager::kBrainReward);
}

// ---- settings ----

void UIManager::SettingDown(eng::GameObject* parentt) {
  if (parentt && parentt->CompareTag(tags::kSetting)) touchSettingInt += 1;
}

void UIManager::SettingUp(eng::GameObject* parentt) {
  Click();
  SetScale(parentt, 1);
  // SettingDown counts the presses and this reads the count on release: 1 opens the panel, 2 shuts
  // it, 3 opens it again. A count of 0, when no press carried the tag, counts as open.
  const bool shut = touchSettingInt % 2 == 0 && touchSettingInt != 0;
  if (eng::Animator* a = animSetting.get()) a->SetBool("isEnable", !shut);
}

void UIManager::SetActiveSoundChild(int a, eng::GameObject* b, eng::AudioSource* c) {
  // Only kOff means off; any other saved value shows the setting as on.
  const bool off = a == keys::kOff;
  if (b) b->SetActive(off);
  SwitchSource(c, !off);
}

void UIManager::SetActiveVibrateChild(int a, eng::GameObject* b) {
  if (b) b->SetActive(a == keys::kOff);
}

// Clicks before the change, so switching the button sound off is still heard, while SoundEmpty,
// its counterpart, makes no click when switching it on.
void UIManager::Sound(eng::GameObject* childEmpty) {
  Click();
  SwitchSetting(childEmpty, false, Switches(), engine().prefs());
}

void UIManager::SoundEmpty(eng::GameObject* childEmpty) {
  Click();
  SwitchSetting(childEmpty, true, Switches(), engine().prefs());
}

// Holds references to this object's members, so SwitchSetting changes them in place. It is built
// anew for each call, which keeps the source pointers current.
SettingSwitches UIManager::Switches() {
  return {BGsoundInt, BtbSoundInt, vibrateInt, bgAudiSource.get(), btbAudiSource.get()};
}

// ---- timed routines ----

// A screen's way in or out, shorter with less motion asked for (read as it is now).
eng::WaitAwaiter UIManager::Moving(float seconds) const {
  const bool less =
      access_settings::ReduceMotion(engine().prefs(), engine().device().PrefersLessMotion());
  return eng::WaitSeconds(less ? seconds * kLessMotionShare : seconds);
}

eng::Routine UIManager::DelayTap() {
  co_await eng::WaitSeconds(kHintSeconds);
  Show(doubleTab, false);
}

eng::Routine UIManager::DelayLoadMode() {
  co_await Moving(kLeaveSeconds);
  Show(start1, false);
}

// The screen is taken by value, so the coroutine keeps its own copy over the wait; a reference to
// a caller's temporary would be dead by then.
eng::Routine UIManager::DelaySetFalseStart(eng::ObjectRef a) {
  co_await Moving(kOpenSeconds);
  Show(a, true);
  Show(start1, false);
}

// Closes a screen that was opened from the title, achievements or high scores, which is why the
// title is the one to come back.
eng::Routine UIManager::DelaySetActive(float a, eng::ObjectRef child) {
  co_await Moving(a);
  Show(start1, true);
  Show(child, false);
}

eng::Routine UIManager::DelayBackGeneral(float a, eng::ObjectRef trueObject,
                                         eng::ObjectRef falseObject) {
  co_await Moving(a);
  Show(falseObject, false);
  Show(trueObject, true);
}

eng::Routine UIManager::DelayLoadTableLevel(float a, eng::ObjectRef bObject) {
  co_await Moving(a);
  Show(chooseMode, false);
  Show(bObject, true);
}

eng::Routine UIManager::DelayLoadSurvival(float a) {
  co_await Moving(a);
  Show(chooseMode, false);
  Show(buyItemDialog, true);
}

// Loads whatever typeModeInt names, so LoadDaily has to set it first.
eng::Routine UIManager::DelayLoadDaily(float a) {
  co_await Moving(a);
  LoadModeScene();
}

eng::Routine UIManager::DelayFalse(eng::ObjectRef a, float b) {
  co_await eng::WaitSeconds(b);
  Show(a, false);
}

eng::Routine UIManager::DelayLoadBuyItem(float a) {
  co_await Moving(a);
  Show(tableLevel, false);
  Show(buyItemDialog, true);
}

eng::Routine UIManager::DelayBackFromBuy(float a) {
  co_await Moving(a);
  Show(buyItemDialog, false);
  Show(chooseMode, true);
}

eng::Routine UIManager::DelayShop(float a) {
  co_await Moving(a);
  Show(buyItemDialog, true);
  Show(shop, false);
}

eng::Routine UIManager::DelayPlaygame() {
  co_await Moving(kPlaySeconds);
  LoadModeScene();
}

// Leaves the level table switched on, as the scene load takes it away.
eng::Routine UIManager::DelayPlaygameForNoShop() {
  co_await Moving(kNoShopPlaySeconds);
  LoadModeScene();
}

eng::Routine UIManager::DelayMorebrain(float a) {
  co_await Moving(a);
  Show(buyItemDialog, false);
  Show(shop, true);
}

// The notice keeps its full 0.8 s and the dialog's exit then takes up to 0.5 s more, so the shop
// opens about 1.3 s after the tap. BuyItem starts no second run while the notice shows.
eng::Routine UIManager::DelayNotEnoughBrains() {
  co_await eng::WaitSeconds(kNotEnoughSeconds);
  Show(notEnoughBrains, false);
  Trigger(buyItemDialog, "isPlay");
  StartRoutine(DelayMorebrain(kLeaveSeconds));
}

// Brings the bumped count text back from 1.2 to its normal size; SetScale skips a null object.
eng::Routine UIManager::DelaySetScaleTxt(float a, eng::ObjectRef b) {
  co_await eng::WaitSeconds(a);
  SetScale(b.get(), 1);
}
