// The menu controller of the scene "Start". It moves between the menu's screens (title, mode
// choice, level table, item shop, brain shop, achievements, high scores) by starting the
// leaving screen's exit animation and showing and hiding screens after fixed delays; it turns
// the player's choice into the mode and the level to play, sells items for brains and runs the
// settings panel. Its shared values carry the chosen level, where to return in the menu, and
// the in-memory copies of the three item stocks.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/shared_values.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/widgets.h"

struct SettingSwitches;

class UIManager : public eng::Component {
 public:
  static constexpr int kSurvivalLevel = 15;  // "CurrentLevel" that opens survival
  static constexpr int kTimeRushLevel = 30;  // and time rush
  static constexpr int kLastFreeLevel = 4;   // levels up to this one skip the item shop
  static constexpr int kItemsPerPurchase = 3;
  static constexpr int kItemCap = 1200;

  static inline int level = 0;
  static inline bool isMenuLevel = false;
  static inline bool isMenuSurvival = false;
  static inline int countMeat = 3;
  static inline int countLighting = 3;
  static inline int countBomb = 3;
  static inline eng::Ref<UIManager> instance;

  // Navigation (the scene sets these unless noted).
  eng::ObjectRef achivementOriginal;  // set by AchivementUp
  float timeDelaySetactive = 0.5f;
  eng::ObjectRef start1;         // animator bool "Hide"
  eng::ObjectRef chooseMode;     // trigger "ModePlay"
  eng::ObjectRef tableLevel;     // trigger "LevelPlay"
  eng::ObjectRef buyItemDialog;  // trigger "isPlay"
  int typeModeInt = 0;           // 1 levels, 2 survival, 3 time rush; set by the controller
  eng::ObjectRef shop;           // animator bool "ShopPlay"
  eng::Ref<eng::Text> currentBrain;
  eng::ObjectRef cam;
  eng::Ref<eng::AudioSource> btbAudiSource;
  eng::Ref<eng::AudioSource> bgAudiSource;
  eng::ObjectRef doubleTab;
  eng::ObjectRef highscoreObj;               // trigger "isPlay"
  int currentLevel = 0;                      // "CurrentLevel" at creation, mended
  std::array<eng::ObjectRef, 2> dialogKeep;  // lock notices: survival, time rush
  bool isBack = false;
  std::array<std::string, 2> unlockSprite;         // unlocked and locked looks of a mode button
  std::array<eng::Ref<eng::Image>, 3> modeBtnImg;  // survival, time-rush and daily buttons
  std::string storePage;                           // the links outside the game: settings
  std::string feedbackAddress;

  // Item shop and settings.
  eng::ObjectRef setting;  // animator bool "isEnable"
  int touchSettingInt = 0;
  eng::Ref<eng::Animator> animSetting;
  eng::Ref<eng::Text> countMeatTxt;
  eng::Ref<eng::Text> countLightingTxt;
  eng::Ref<eng::Text> countBombTxt;
  eng::ObjectRef morebrain;
  eng::ObjectRef notEnoughBrains;  // the item shop's word on a price the brains do not reach
  int BGsoundInt = 0;
  int BtbSoundInt = 0;
  int vibrateInt = 0;
  eng::ObjectRef BgSoundChild;
  eng::ObjectRef BtbSoundChild;
  eng::ObjectRef VibrateChild;
  int ownBrainInt = 0;
  int useBrainInt = 0;

  UIManager();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // Button handlers of the menu.
  void PlayDown(eng::GameObject* child);
  void PlayUp(eng::GameObject* child);
  void Help(eng::GameObject* child);
  void AchivementUp(eng::GameObject* screen);
  void HighScore(eng::GameObject* child);
  void LoadTableLevel(eng::GameObject* button);
  void LoadSuvival(eng::GameObject* button);
  void LoadTime(eng::GameObject* button);
  // The daily challenge: today's time rush, open once time rush is, with no item shop before it.
  void LoadDaily(eng::GameObject* button);
  void ChooseLevel(eng::GameObject* button);
  void PlayGame(eng::GameObject* child);
  void Back();
  void OnlyButton();
  void Moregame(eng::GameObject* child);
  void Rate(eng::GameObject* object);
  void Btn_Feedback_Click();
  void BuyItem(int priceEachItem);
  void MoreBraian(eng::GameObject* child);
  void RewardCoin();
  void SettingDown(eng::GameObject* parentt);
  void SettingUp(eng::GameObject* parentt);
  void Sound(eng::GameObject* childEmpty);
  void SoundEmpty(eng::GameObject* childEmpty);

  // Start-up helpers: a setting's marker and sound source, and the vibration marker.
  void SetActiveSoundChild(int a, eng::GameObject* b, eng::AudioSource* c);
  void SetActiveVibrateChild(int a, eng::GameObject* b);

  // Timed routines, each waiting and then doing its one step.
  // With less motion asked for, screens come and go in this share of their time.
  static constexpr float kLessMotionShare = 0.4f;
  eng::WaitAwaiter Moving(float seconds) const;
  eng::Routine DelayTap();
  eng::Routine DelayLoadMode();
  eng::Routine DelaySetFalseStart(eng::ObjectRef a);
  eng::Routine DelaySetActive(float a, eng::ObjectRef child);
  eng::Routine DelayBackGeneral(float a, eng::ObjectRef trueObject, eng::ObjectRef falseObject);
  eng::Routine DelayLoadTableLevel(float a, eng::ObjectRef bObject);
  eng::Routine DelayLoadDaily(float a);
  eng::Routine DelayLoadSurvival(float a);
  eng::Routine DelayFalse(eng::ObjectRef a, float b);
  eng::Routine DelayLoadBuyItem(float a);
  eng::Routine DelayBackFromBuy(float a);
  eng::Routine DelayShop(float a);
  eng::Routine DelayPlaygame();
  eng::Routine DelayPlaygameForNoShop();
  eng::Routine DelayMorebrain(float a);
  // "Not enough brains" for a moment, then the brain shop.
  eng::Routine DelayNotEnoughBrains();
  eng::Routine DelaySetScaleTxt(float a, eng::ObjectRef b);

 private:
  struct Purchase {
    int* count;
    std::string_view key;
    eng::Ref<eng::Text> text;
  };
  std::optional<Purchase> ItemOfPrice(int price);
  void RegisterHandlers();
  void Click();
  void ShowBrains();
  void ShowItemCounts();
  void LoadModeScene();
  // The back steps of a frame, in order; `key` is the back key going down this frame.
  void BackSteps(bool key);
  void HideLockNotices(bool both);
  SettingSwitches Switches();
};

inline const SharedValues kUIManagerValues{
    {"UIManager::level", UIManager::level, kHashed},
    {"UIManager::isMenuLevel", UIManager::isMenuLevel, kHashed},
    {"UIManager::isMenuSurvival", UIManager::isMenuSurvival, kHashed},
    {"UIManager::countMeat", UIManager::countMeat, kHashed},
    {"UIManager::countLighting", UIManager::countLighting, kHashed},
    {"UIManager::countBomb", UIManager::countBomb, kHashed},
    {"UIManager::instance", UIManager::instance, kUnhashed}};
