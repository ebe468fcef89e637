// The in-game screen controller of every play scene: it sets the scene up (background, touch
// mode, the level mode's story dialogs), pauses and resumes play (time, sound and the play
// state), and carries out the buttons of the pause, game-over and level-clear dialogs.
// Besides the story dialogs, a level may open the lucky-reward dialog (through the action
// "Open" of DialogCall's object; only on an arrival at the level, from the menu or by Next, and
// once a day per level), the rate prompt (the action "Show" of RateManager's) or the missions
// dialog; whichever opens holds the spawner until its button calls ClickDilogLucky,
// ClickDilogRate or ClickDilogMissions.
#pragma once

#include <string_view>
#include <vector>

#include "core/shared_values.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/widgets.h"

struct SettingSwitches;

class UIStoryManager : public eng::Component {
 public:
  static constexpr int kStoryDialogs = 7;  // levels 1, 3, 6, 9, 12, 15, 18
  static constexpr int kLastStoryLevel = 18;
  static constexpr float kExitSeconds = 0.5f;  // the game-over dialog's exit

  static inline bool isDialog = false;
  // Set by Restart and Retry: the scene loads again for the same round, which is no arrival at
  // the level (no lucky gift then). Read and cleared at every play scene's creation.
  static inline bool isRestart = false;
  static inline eng::Ref<UIStoryManager> _instance;

  // Set by the scene.
  eng::ObjectRef pauseDialog;
  eng::ObjectRef gameoverSurvival;
  eng::Ref<eng::Image> BG;
  std::vector<eng::ObjectRef> Dialog;  // the story dialogs, [0] to [6]
  eng::ObjectRef missionsDialog;       // may be unset
  eng::ObjectRef pauseButton;          // what the back key and a lost focus pause with
  eng::ObjectRef BgSoundChild, BtbSoundChild, VibrateChild;  // the pause dialog's off markers

  // Set by the controller.
  int index = 0;
  eng::ObjectRef cam;
  eng::Ref<eng::AudioSource> bgAudiSource;
  eng::Ref<eng::AudioSource> btbAudiSource;
  int BGsoundInt = 0;
  int BtbSoundInt = 0;
  int vibrateInt = 0;
  eng::ObjectRef BGCanvas;
  eng::ObjectRef reSpawm;
  int chiso = 0;

  UIStoryManager();

  void OnCreate() override;
  void OnFirstFrame() override;
  // The back key opens the pause dialog and closes it again.
  void OnFrame() override;

  void Pause(eng::GameObject* child);
  void PauseSurvival(eng::GameObject* child);
  void RewardPause();
  void Resume();
  void ButtonDown(eng::GameObject* child);
  void Restart();
  void RetryGame();
  void MenuGameSurvival();
  void MenuLevel();
  void NextLevel();
  void ClickDilog();
  void ClickDilogLucky();
  void ClickDilogMissions();
  void ClickDilogRate();
  void ClickDilogShop() {}
  void Sound(eng::GameObject* childEmpty);
  void SoundEmpty(eng::GameObject* childEmpty);

  eng::Routine DelayStartgame(float a);
  eng::Routine DelayMenugame(float a);

  // The app lost its focus or went to the background: play pauses, and the player resumes by
  // hand. Every front end calls this.
  static void AppLostFocus();

  bool paused() const { return paused_; }
  // The dialog that holds the spawner back now (a story, lucky, missions or rate dialog).
  eng::GameObject* holdingDialog() const { return holding_.get(); }

 private:
  void RegisterHandlers();
  void Click();
  void OpenStoryDialog(int n);
  void OpenDrawnDialog(bool arrived);
  // Opens the lucky gift when it is due: on an arrival at the level, once a day there at most.
  bool OfferLucky(eng::GameObject* lucky, bool arrived);
  // Opens `dialog` by its action `open` and holds the spawner; false when it is not there.
  bool HoldWith(eng::GameObject* dialog, std::string_view open);
  void Hold(eng::GameObject& dialog);
  // Shows the rate prompt when it is due (see RateManager::CheckForCondition) and holds with it.
  bool AskToRate();
  void Release();
  void PauseFrom();
  void PauseOrResumeByHand();
  void SetUpSwitches();
  void ShowBackground();
  void ReloadPlayScene();
  SettingSwitches Switches();

  bool paused_ = false;
  eng::ObjectRef holding_;
};

inline const SharedValues kUIStoryManagerValues{
    {"UIStoryManager::isDialog", UIStoryManager::isDialog, kHashed},
    {"UIStoryManager::isRestart", UIStoryManager::isRestart, kHashed},
    {"UIStoryManager::_instance", UIStoryManager::_instance, kUnhashed}};
