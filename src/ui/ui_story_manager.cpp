#include "ui/ui_story_manager.h"

#include <cstdint>
#include <string>

#include "core/access_settings.h"
#include "core/play_state.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "services/rate_manager.h"
#include "ui/bg_random.h"
#include "ui/dialog.h"
#include "ui/dialog_call.h"
#include "ui/setting_switch.h"
#include "ui/ui_manager.h"

namespace {

using Args = eng::ActionArgs;

bool IsPlayScene(const std::string& name) {
  return name == scenes::kLevel || name == scenes::kSurvival || name == scenes::kTimeMode;
}

// Opens a dialog through its Dialog widget, or shows it when it has none.
void OpenDialog(eng::GameObject* o) {
  if (!o) return;
  if (auto* dialog = o->GetComponent<Dialog>()) {
    dialog->Open();
  } else {
    o->SetActive(true);
  }
}

// Closes it with its exit, or hides it at once.
void CloseDialog(eng::GameObject* o) {
  if (!o) return;
  if (auto* dialog = o->GetComponent<Dialog>()) {
    dialog->Close();
  } else {
    o->SetActive(false);
  }
}

}  // namespace

UIStoryManager::UIStoryManager() {
  RegisterHandlers();
}

void UIStoryManager::RegisterHandlers() {
  RegisterAction("Pause", [this](Args a) { Pause(a.object); });
  RegisterAction("PauseSurvival", [this](Args a) { PauseSurvival(a.object); });
  RegisterAction("RewardPause", [this] { RewardPause(); });
  RegisterAction("Resume", [this] { Resume(); });
  RegisterAction("ButtonDown", [this](Args a) { ButtonDown(a.object); });
  RegisterAction("Restart", [this] { Restart(); });
  RegisterAction("RetryGame", [this] { RetryGame(); });
  RegisterAction("MenuGameSurvival", [this] { MenuGameSurvival(); });
  RegisterAction("MenuLevel", [this] { MenuLevel(); });
  RegisterAction("NextLevel", [this] { NextLevel(); });
  RegisterAction("ClickDilog", [this] { ClickDilog(); });
  RegisterAction("ClickDilogLucky", [this] { ClickDilogLucky(); });
  RegisterAction("ClickDilogMissions", [this] { ClickDilogMissions(); });
  RegisterAction("ClickDilogRate", [this] { ClickDilogRate(); });
  RegisterAction("ClickDilogShop", [this] { ClickDilogShop(); });
  RegisterAction("Sound", [this](Args a) { Sound(a.object); });
  RegisterAction("SoundEmpty", [this](Args a) { SoundEmpty(a.object); });
}

void UIStoryManager::OnCreate() {
  _instance = this;
  engine().audio().SetPaused(false);
  engine().time().SetTimeScale(
      access_settings::PlayTimeScale(engine().prefs()));  // the chosen speed
  engine().input().SetMultiTouchEnabled(true);
  reSpawm = engine().FindWithTag(tags::kReSpawm);
  // A story dialog left open by an earlier level must not keep this one from clearing.
  isDialog = false;
  const bool arrived = !isRestart;
  isRestart = false;
  if (engine().activeSceneName() == scenes::kLevel) {
    const int level = UIManager::level;
    if (level == 1) {
      OpenStoryDialog(0);
    } else if (level <= kLastStoryLevel && level % 3 == 0 && level > 0) {
      OpenStoryDialog(level / 3);
    } else {
      OpenDrawnDialog(arrived);
    }
  }
  BGCanvas = engine().FindWithTag(tags::kBGCanvas);
  play_state::Set(BGCanvas.get(), play_state::kPlaying);
  cam = engine().FindWithTag(tags::kMainCamera);
  btbAudiSource = cam ? cam->GetComponent<eng::AudioSource>() : nullptr;
  bgAudiSource = gameObject().GetComponent<eng::AudioSource>();
  const eng::Prefs& prefs = engine().prefs();
  BGsoundInt = prefs.GetInt(keys::kBGsoundInt, keys::kOn);
  BtbSoundInt = prefs.GetInt(keys::kBtbSoundInt, keys::kOn);
  vibrateInt = prefs.GetInt(keys::kVibrateInt, keys::kOn);
  ShowBackground();
}

// A number the background chooser never saves (0 before its first run) keeps the scene's own
// picture instead of naming one that does not exist.
void UIStoryManager::ShowBackground() {
  index = engine().prefs().GetInt(keys::kIndexBG, 0);
  if (index < 1 || index > BGRandom::kBackgrounds) return;
  if (eng::Image* picture = BG.get()) picture->SetSprite(BackgroundPicture(index));
}

void UIStoryManager::OpenStoryDialog(int n) {
  if (n >= static_cast<int>(Dialog.size()) || !Dialog[static_cast<std::size_t>(n)]) return;
  chiso = n;
  isDialog = true;
  eng::GameObject* dialog = Dialog[static_cast<std::size_t>(n)].get();
  OpenDialog(dialog);
  holding_ = dialog;
  if (reSpawm) reSpawm->SetActive(false);
}

// Levels 2 and 7, half the visits of level 5, and from level 8 on those that are not a multiple
// of 3 after a draw: the lucky reward, the rate prompt (never again once answered, and not
// before its delay has passed since "remind later") or the missions. Every draw is made; a gift
// or a prompt that is not due goes on as if answered. A dialog that this scene does not hold
// opens nothing.
void UIStoryManager::OpenDrawnDialog(bool arrived) {
  const int level = UIManager::level;
  eng::GameObject* lucky =
      DialogCall::instanceDialogCall ? &DialogCall::instanceDialogCall->gameObject() : nullptr;
  eng::GameObject* missions = missionsDialog.get();
  if (level == 2) {
    HoldWith(missions, "Open");
  } else if (level == 7) {
    if (!AskToRate()) HoldWith(missions, "Open");
  } else if (level == 5) {
    if (engine().random().Range(0, 2) == 0) OfferLucky(lucky, arrived);
  } else if (level >= 8 && level % 3 != 0) {
    const int draw = engine().random().Range(0, 3);
    constexpr int kMissionsFrom = 11;
    const bool shown = draw == 0 ? OfferLucky(lucky, arrived) : draw == 1 && AskToRate();
    if (!shown && level >= kMissionsFrom) HoldWith(missions, "Open");
  }
}

// Restarting a level gives no second gift, nor does coming back to it the same day: the day of
// the last gift is saved per level, and a clock set back gives none until that day has passed.
bool UIStoryManager::OfferLucky(eng::GameObject* lucky, bool arrived) {
  if (!arrived) return false;
  constexpr std::int64_t kMillisPerDay = 86'400'000;
  const std::int64_t millis = engine().device().Now().unixMillis;
  const auto today = static_cast<int>(millis / kMillisPerDay - (millis % kMillisPerDay < 0));
  eng::Prefs& prefs = engine().prefs();
  const std::string key = keys::LuckyDay(UIManager::level);
  if (prefs.HasKey(key) && today <= prefs.GetInt(key, 0)) return false;
  if (!HoldWith(lucky, "Open")) return false;
  prefs.SetInt(key, today);
  return true;
}

bool UIStoryManager::HoldWith(eng::GameObject* dialog, std::string_view open) {
  if (!dialog || !dialog->SendAction(open)) return false;
  Hold(*dialog);
  return true;
}

void UIStoryManager::Hold(eng::GameObject& dialog) {
  holding_ = &dialog;
  if (reSpawm) reSpawm->SetActive(false);
}

bool UIStoryManager::AskToRate() {
  RateManager* rate = RateManager::_instance.get();
  if (!rate || engine().prefs().GetInt(keys::kRated, 0) == 1) return false;
  rate->CheckForCondition();
  if (!rate->Showing()) return false;
  Hold(rate->gameObject());
  return true;
}

void UIStoryManager::Release() {
  holding_.reset();
  if (reSpawm) reSpawm->SetActive(true);
}

void UIStoryManager::OnFirstFrame() {
  if (eng::GameObject* dialog = pauseDialog.get()) dialog->SetActive(false);
  engine().device().SetSleepTimeout(eng::Device::kNeverSleep);
  SetUpSwitches();
}

// The switches show the saved settings, as the menu's do.
void UIStoryManager::SetUpSwitches() {
  if (eng::GameObject* marker = BgSoundChild.get()) marker->SetActive(BGsoundInt == keys::kOff);
  if (eng::GameObject* marker = BtbSoundChild.get()) marker->SetActive(BtbSoundInt == keys::kOff);
  if (eng::GameObject* marker = VibrateChild.get()) marker->SetActive(vibrateInt == keys::kOff);
}

void UIStoryManager::OnFrame() {
  if (engine().input().BackPressed()) PauseOrResumeByHand();
}

void UIStoryManager::PauseOrResumeByHand() {
  if (paused_) {
    Resume();
    ButtonDown(pauseButton.get());
  } else if (!CheckHeart::overgameIs) {
    Pause(pauseButton.get());
  }
}

void UIStoryManager::AppLostFocus() {
  UIStoryManager* story = _instance.get();
  if (story && !story->paused_ && !CheckHeart::overgameIs) story->Pause(story->pauseButton.get());
}

void UIStoryManager::Click() {
  if (BtbSoundInt != keys::kOn) return;
  if (eng::AudioSource* source = btbAudiSource.get()) source->Play();
}

void UIStoryManager::Pause(eng::GameObject* child) {
  Click();
  if (child) child->SetActive(false);
  PauseFrom();
}

void UIStoryManager::PauseSurvival(eng::GameObject* child) {
  Pause(child);
}

void UIStoryManager::RewardPause() {
  Click();
  PauseFrom();
}

void UIStoryManager::PauseFrom() {
  OpenDialog(pauseDialog.get());
  play_state::Set(BGCanvas.get(), play_state::kPaused);
  engine().audio().SetPaused(true);
  engine().time().SetTimeScale(0);
  paused_ = true;
}

// The spawner comes back only to a round still on that no dialog holds.
void UIStoryManager::Resume() {
  engine().audio().SetPaused(false);
  Click();
  play_state::Set(BGCanvas.get(), play_state::kPlaying);
  engine().time().SetTimeScale(access_settings::PlayTimeScale(engine().prefs()));
  CloseDialog(pauseDialog.get());
  if (reSpawm && !holding_ && !CheckHeart::overgameIs) reSpawm->SetActive(true);
  paused_ = false;
}

void UIStoryManager::ButtonDown(eng::GameObject* child) {
  if (child) child->SetActive(true);
}

void UIStoryManager::ReloadPlayScene() {
  const std::string scene = engine().activeSceneName();
  if (IsPlayScene(scene)) engine().LoadScene(scene);
}

void UIStoryManager::Restart() {
  engine().time().SetTimeScale(1);
  Click();
  isRestart = true;
  ReloadPlayScene();
}

void UIStoryManager::RetryGame() {
  Click();
  isRestart = true;
  CloseDialog(gameoverSurvival.get());
  StartRoutine(DelayStartgame(kExitSeconds));
}

void UIStoryManager::MenuGameSurvival() {
  Click();
  CloseDialog(gameoverSurvival.get());
  UIManager::isMenuSurvival = true;
  StartRoutine(DelayMenugame(kExitSeconds));
}

eng::Routine UIStoryManager::DelayStartgame(float a) {
  co_await eng::WaitSeconds(a);
  if (eng::GameObject* dialog = gameoverSurvival.get()) dialog->SetActive(false);
  ReloadPlayScene();
}

eng::Routine UIStoryManager::DelayMenugame(float a) {
  co_await eng::WaitSeconds(a);
  engine().LoadScene(std::string(scenes::kStart));
}

void UIStoryManager::MenuLevel() {
  engine().time().SetTimeScale(1);
  Click();
  if (engine().activeSceneName() == scenes::kLevel) {
    UIManager::isMenuLevel = true;
  } else {
    UIManager::isMenuSurvival = true;
  }
  engine().LoadScene(std::string(scenes::kStart));
}

// The number goes up first, so that a load that happens at once (between frames) builds the
// next level too.
void UIStoryManager::NextLevel() {
  Click();
  UIManager::level += 1;
  engine().LoadScene(std::string(scenes::kLevel));
}

void UIStoryManager::ClickDilog() {
  isDialog = false;
  Release();
  if (chiso < static_cast<int>(Dialog.size()))
    CloseDialog(Dialog[static_cast<std::size_t>(chiso)].get());
}

void UIStoryManager::ClickDilogLucky() {
  Release();
}

void UIStoryManager::ClickDilogMissions() {
  Release();
}

void UIStoryManager::ClickDilogRate() {
  Release();
}

// The pause dialog's switches follow the menu's rule (marker, parent button, setting, sound
// source), without its click.
void UIStoryManager::Sound(eng::GameObject* childEmpty) {
  SwitchSetting(childEmpty, false, Switches(), engine().prefs());
}

void UIStoryManager::SoundEmpty(eng::GameObject* childEmpty) {
  SwitchSetting(childEmpty, true, Switches(), engine().prefs());
}

SettingSwitches UIStoryManager::Switches() {
  return {BGsoundInt, BtbSoundInt, vibrateInt, bgAudiSource.get(), btbAudiSource.get()};
}
