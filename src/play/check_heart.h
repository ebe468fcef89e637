// The round controller of every play scene: three hearts lost to monsters that reach its
// trigger area, the time-rush clock, and the end of a round (game over, or level clear with
// stars, unlocking and the star bonus). Its shared values are read by the touch handler, the
// score keeper and the monsters.
#pragma once

#include <string_view>
#include <vector>

#include "core/shared_values.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/widgets.h"

class CheckHeart : public eng::Component {
 public:
  static constexpr int kHearts = 3;
  static constexpr int kTimeRushSeconds = 90;
  static constexpr int kLastSeconds = 10;  // the clock turns red from here down
  static constexpr float kTimerDelay = 1.0f;
  static constexpr float kGameOverDelay = 0.5f;
  static constexpr float kShowAdsDelay = 1.0f;

  static inline int myheart = 0;       // hearts lost this round, 0 to 3; 3 loses the round
  static inline int comboInt = 0;      // kills by touch without a miss in between
  static inline int timerDefault = 0;  // seconds left on the time-rush clock
  static inline bool overgameIs = false;

  eng::ObjectRef gameOverLevelDialog;
  eng::ObjectRef levelClearDialog;    // its animator takes "Start1" to "Start3"
  eng::ObjectRef spawmm;              // the scene's spawner object
  eng::ObjectRef levelNext;           // may be unset; hidden at game over outside "Level"
  std::vector<eng::ObjectRef> heart;  // three icons, each with an animator taking "Fire"
  int startEnd = 0;                   // stars of this clear: 3 minus hearts lost
  int tempStart = 0;                  // stars stored before for the level replayed
  int bonusBrains = 0;                // brains the star bonus of this clear granted
  eng::Ref<eng::Text> scoreDead;      // score on the level-clear dialog
  eng::Ref<eng::Text> scoreNow;       // running score in "Level"
  eng::Ref<eng::Text> timerTXT;       // the time-rush clock
  int minute = 0;
  int second = 0;
  bool isOverGame = false;      // the game-over path has run for a lost round
  bool isTimeModeOver = false;  // the clock reached 0; the game-over path is due
  int bgSoundInt = 0;
  int btbSoundInt = 0;
  int vibrateInt = 0;
  eng::Ref<eng::AudioSource> audiSource;  // played when the round is lost
  eng::ObjectRef canvasMusic;             // carries the in-play music
  eng::Ref<eng::AudioSource> audioCanvas;
  eng::ObjectRef start11, start22, start33;  // star objects of the level-clear dialog
  eng::Ref<eng::AudioSource> start1, start2, start3;
  eng::ObjectRef BGCanvas;

  CheckHeart();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  // A monster that reaches the area costs a heart.
  void OnTriggerEnter(eng::GameObject& other) override;

  // The countdown: one second per `delay` while the clock is above 0; each of the last ten
  // seconds flashes and lasts 0.13 s longer.
  eng::Routine Timer(float delay);
  // The interstitial hook, run by name one second after a level clear.
  void ShowAds();
  // The rewarded-video bonus of a clear: 2 x stars - 2 brains.
  void CheckBonusVideo();

 private:
  bool CostsHeart(const eng::GameObject& other) const;
  void LoseRound();
  void ClearLevel();
  bool LevelCleared() const;
  void AwardStars();
  void PlayRoundOverSound();
  void ShowClock();
  // The look of the last ten seconds: red, and briefly bigger while `on`.
  void FlashClock(bool on);
  void RunOutClock();
  void Vibrate();
  eng::Routine ShowGameOver();
  bool InScene(std::string_view scene) const;
};

inline const SharedValues kCheckHeartValues{
    {"CheckHeart::myheart", CheckHeart::myheart, kHashed},
    {"CheckHeart::comboInt", CheckHeart::comboInt, kHashed},
    {"CheckHeart::timerDefault", CheckHeart::timerDefault, kHashed},
    {"CheckHeart::overgameIs", CheckHeart::overgameIs, kHashed}};
