/*
 * Runs a round from its set-up to its end. OnCreate resets the hearts and the score and reads the
 * settings, then OnFirstFrame starts the countdown, which ends at once when the clock holds no
 * time. Trigger hits and the clock do not end the round themselves: they raise myheart or
 * isTimeModeOver, and OnFrame acts on them. A loss goes through LoseRound to a delayed dialog, a
 * clear through ClearLevel to stars, unlocking and the ad hook. The static values outlive the
 * object, so whatever OnCreate leaves alone carries over into the next round.
 */
#include "play/check_heart.h"

#include <string>

#include "core/play_state.h"
#include "core/saved_counter.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "play/monster_kinds.h"
#include "play/score.h"
#include "progress/active_level_btb.h"
#include "progress/daily_round.h"
#include "services/ads_manager.h"
#include "services/iap_zombie.h"
#include "ui/clear_dialog_init.h"
#include "ui/ui_manager.h"
#include "ui/ui_story_manager.h"
#include "waves/spawm_tranform_auto.h"

namespace {

constexpr eng::Color kClockRed{1, 0, 0, 1};
constexpr eng::Vec3 kClockFlashScale{1.4f, 1.4f, 1.2f};
constexpr float kClockFlashSeconds = 0.1f;
constexpr float kClockRestSeconds = 0.03f;

// An end dialog opens through its dialog widget when it has one.
void ShowDialog(eng::GameObject& dialog) {
  if (auto* widget = dialog.GetComponent<Dialog>()) {
    widget->Open();
  } else {
    dialog.SetActive(true);
  }
}

// Gives nullptr both for an unset holder and for one without a source, so callers test only the
// result.
eng::AudioSource* SourceOf(const eng::ObjectRef& holder) {
  eng::GameObject* o = holder.get();
  return o ? o->GetComponent<eng::AudioSource>() : nullptr;
}

}  // namespace

CheckHeart::CheckHeart() {
  // Invoke finds an action by this name, so the text has to match the one passed in ClearLevel.
  RegisterAction("ShowAds", [this] { ShowAds(); });
  RegisterAction("CheckBonusVideo", [this] { CheckBonusVideo(); });
}

bool CheckHeart::InScene(std::string_view scene) const {
  return engine().activeSceneName() == scene;
}

void CheckHeart::OnCreate() {
  eng::Prefs& prefs = engine().prefs();
  overgameIs = false;
  audioCanvas = SourceOf(canvasMusic);
  vibrateInt = prefs.GetInt(keys::kVibrateInt, keys::kOn);
  BGCanvas = engine().FindWithTag(tags::kBGCanvas);
  play_state::Set(BGCanvas.get(), play_state::kPlaying);
  const bool level = InScene(scenes::kLevel);
  if (level) {
    start1 = SourceOf(start11);
    start2 = SourceOf(start22);
    start3 = SourceOf(start33);
  }
  audiSource = gameObject().GetComponent<eng::AudioSource>();
  btbSoundInt = prefs.GetInt(keys::kBtbSoundInt, keys::kOn);
  bgSoundInt = prefs.GetInt(keys::kBGsoundInt, keys::kOn);
  if (bgSoundInt == keys::kOff && audiSource) audiSource->SetEnabled(false);
  if (btbSoundInt == keys::kOff && level)
    for (eng::AudioSource* star : {start1.get(), start2.get(), start3.get()})
      if (star) star->SetEnabled(false);
  myheart = 0;
  Score::score = 0;
  // Seconds left over by a time-rush round that was left early must not run on here.
  if (!InScene(scenes::kTimeMode)) timerDefault = 0;
  // The in-memory copies start from the store, so a bonus never overwrites a stored value
  // with an unloaded copy.
  IAPZombie::countBrainHit = prefs.GetInt(keys::kCountBrainHit, IAPZombie::countBrainHit);
  ActiveLevelBtb::currentLevel = prefs.GetInt(keys::kCurrentLevel, ActiveLevelBtb::currentLevel);
}

void CheckHeart::OnFirstFrame() {
  if (InScene(scenes::kTimeMode)) {
    // The clock has to be filled before the routine starts, since Timer leaves its loop as soon as
    // it sees 0.
    timerDefault = kTimeRushSeconds;
    minute = timerDefault / 60;
    second = timerDefault % 60;
    if (eng::Text* clock = timerTXT.get())
      clock->SetText(std::to_string(minute) + ":" + std::to_string(second));
  }
  StartRoutine(Timer(kTimerDelay));
}

eng::Routine CheckHeart::Timer(float delay) {
  while (timerDefault > 0) {
    co_await eng::WaitSeconds(delay);
    timerDefault -= 1;
    ShowClock();
    // Tested after the step down, so the second that shows 10 already flashes.
    if (timerDefault <= kLastSeconds) {
      FlashClock(true);
      co_await eng::WaitSeconds(kClockFlashSeconds);
      FlashClock(false);
      co_await eng::WaitSeconds(kClockRestSeconds);
      // A time pickup caught in these last moments lifts the clock and the round goes on.
      if (timerDefault == 0) RunOutClock();
    }
  }
}

void CheckHeart::FlashClock(bool on) {
  eng::Text* clock = timerTXT.get();
  if (!clock) return;
  if (on) clock->SetColor(kClockRed);
  // Only the size goes back when `on` is false; the red stays.
  clock->gameObject().SetLocalScale(on ? kClockFlashScale : eng::Vec3{1, 1, 1});
}

// A round already lost (a touched child) is not lost again when its clock runs out.
void CheckHeart::RunOutClock() {
  if (isOverGame) return;
  // This only asks for the loss; OnFrame sees the flag and runs LoseRound.
  isTimeModeOver = true;
  PlayRoundOverSound();
}

void CheckHeart::ShowClock() {
  // 65 seconds become 1 and 5, shown as "1:05".
  minute = timerDefault / 60;
  second = timerDefault % 60;
  if (eng::Text* clock = timerTXT.get())
    clock->SetText(std::to_string(minute) + (second >= 10 ? ":" : ":0") + std::to_string(second));
}

void CheckHeart::OnTriggerEnter(eng::GameObject& other) {
  if (!InScene(scenes::kLevel) && !InScene(scenes::kSurvival)) return;
  // Once all hearts are gone further monsters change nothing, which keeps myheart at 3 or below
  // and the star count from going negative.
  if (myheart >= kHearts || !CostsHeart(other)) return;
  // The count before the step is the index of the icon, so the first loss fires heart[0]. A
  // missing icon still costs the heart.
  if (myheart < static_cast<int>(heart.size()))
    if (eng::GameObject* icon = heart[static_cast<std::size_t>(myheart)].get())
      if (auto* animator = icon->GetComponent<eng::Animator>()) animator->SetTrigger("Fire");
  myheart += 1;
  Vibrate();
  comboInt = 0;
}

bool CheckHeart::CostsHeart(const eng::GameObject& other) const {
  // A tag that belongs to no monster kind finds nothing and costs no heart.
  const MonsterKind* kind = FindMonsterKind(other.tag());
  return kind && kind->costsHeart;
}

void CheckHeart::Vibrate() {
  // Read again each time, so a setting changed during the round counts from the next buzz.
  vibrateInt = engine().prefs().GetInt(keys::kVibrateInt, keys::kOn);
  if (vibrateInt == keys::kOn) engine().device().Vibrate();
}

void CheckHeart::OnFrame() {
  // The loss is tested before the clear, so when the third heart goes as the last monster leaves
  // the field, the round is lost. LoseRound sets isOverGame, which keeps this from running again
  // on later frames.
  if (!isOverGame && (myheart >= kHearts || isTimeModeOver)) LoseRound();
  // While a story dialog is up, neither the score text nor the clear test runs.
  if (InScene(scenes::kLevel) && !UIStoryManager::isDialog) {
    if (eng::Text* text = scoreNow.get()) text->SetText("score " + std::to_string(Score::score));
    if (LevelCleared()) ClearLevel();
  }
}

void CheckHeart::LoseRound() {
  if (eng::GameObject* spawner = spawmm.get()) spawner->SetActive(false);
  Vibrate();
  if (!InScene(scenes::kLevel)) {
    if (eng::GameObject* next = levelNext.get()) next->SetActive(false);
  }
  // The score is added to the saved coins only outside "Level" and while DailyRound::day is 0.
  if (!InScene(scenes::kLevel) && DailyRound::day == 0) {
    Score::coinScore = SaturatingAdd(Score::coinScore, Score::score);
    engine().prefs().SetInt(keys::kCoinScore, Score::coinScore);
  }
  PlayRoundOverSound();
  overgameIs = true;
  isTimeModeOver = false;
  // Set before the dialog's delay, so the frames in between do not lose the round again.
  isOverGame = true;
  StartRoutine(ShowGameOver());
}

// The round-over sound goes with the music setting, and it silences the music. The clock running
// out and the round-lost step both ask for it; a jingle already playing is not started over.
void CheckHeart::PlayRoundOverSound() {
  bgSoundInt = engine().prefs().GetInt(keys::kBGsoundInt, keys::kOn);
  eng::AudioSource* own = audiSource.get();
  if (bgSoundInt != keys::kOn) {
    if (own) own->SetEnabled(false);
    return;
  }
  if (own) {
    // OnCreate may have switched the source off, so it is enabled before it is asked to play.
    own->SetEnabled(true);
    if (!own->isPlaying()) own->Play();
  }
  if (eng::AudioSource* music = audioCanvas.get()) music->Stop();
}

eng::Routine CheckHeart::ShowGameOver() {
  co_await eng::WaitSeconds(kGameOverDelay);
  // BGCanvas turns to paused only now; during the delay it keeps the state it had.
  play_state::Set(BGCanvas.get(), play_state::kPaused);
  if (eng::GameObject* dialog = gameOverLevelDialog.get()) ShowDialog(*dialog);
}

bool CheckHeart::LevelCleared() const {
  const eng::GameObject* spawner = spawmm.get();
  const auto* waves = spawner ? spawner->GetComponent<SpawmTranformAuto>() : nullptr;
  // LoseRound switches the spawner off, so a lost round fails this test too. The field is searched
  // only once everything else holds.
  if (!waves || !waves->finalWaved || !spawner->ActiveInHierarchy() || myheart >= kHearts)
    return false;
  return !AnyKindOnField(engine());
}

void CheckHeart::ClearLevel() {
  eng::GameObject* dialog = levelClearDialog.get();
  play_state::Set(BGCanvas.get(), play_state::kCleared);
  // One heart lost leaves two stars. LevelCleared refuses three lost hearts, so a clear has at
  // least one.
  startEnd = kHearts - myheart;
  if (dialog) {
    // Handed over before the dialog opens, so the count is there when it appears.
    if (auto* stars = dialog->GetComponent<ClearDialogInit>()) stars->stars = startEnd;
    ShowDialog(*dialog);
  }
  if (eng::Text* text = scoreDead.get()) text->SetText(std::to_string(Score::score));
  // Must come before the unlock below: AwardStars compares the level with currentLevel, and after
  // the step up the newest level would pass for a replay.
  AwardStars();
  overgameIs = true;
  btbSoundInt = engine().prefs().GetInt(keys::kBtbSoundInt, keys::kOn);
  auto* animator = dialog ? dialog->GetComponent<eng::Animator>() : nullptr;
  for (int i = 1; i <= startEnd; ++i) {
    // Two stars fire "Start1" and "Start2".
    if (animator) animator->SetTrigger("Start" + std::to_string(i));
    for (eng::AudioSource* star : {start1.get(), start2.get(), start3.get()})
      if (star) star->SetEnabled(btbSoundInt == keys::kOn);
  }
  // Clearing level 5 while it is the newest makes 6 the newest; replaying level 3 unlocks nothing.
  if (UIManager::level == ActiveLevelBtb::currentLevel) {
    ActiveLevelBtb::currentLevel = UIManager::level + 1;
    engine().prefs().SetInt(keys::kCurrentLevel, ActiveLevelBtb::currentLevel);
  }
  // LevelCleared has just found the spawner and its waves, so neither is tested here; ClearLevel
  // must not be called without that check.
  eng::GameObject& spawner = *spawmm.get();
  // Lowering this flag makes LevelCleared false from the next frame, so the clear is not awarded
  // twice.
  spawner.GetComponent<SpawmTranformAuto>()->finalWaved = false;
  spawner.SetActive(false);
  Invoke("ShowAds", kShowAdsDelay);
}

// The newest level always keeps this clear's stars; an older one only a better result. Either
// way a kept result of two or three stars earns stars - 1 brains.
void CheckHeart::AwardStars() {
  eng::Prefs& prefs = engine().prefs();
  const std::string key = keys::Level(UIManager::level);
  if (UIManager::level != ActiveLevelBtb::currentLevel) {
    tempStart = prefs.GetInt(key, 0);
    // A replay that only equals the stored stars ends here, without brains.
    if (startEnd <= tempStart) return;
  }
  prefs.SetInt(key, startEnd);
  if (startEnd < 2) return;
  // The bonus counts the whole result, not the gain: going from two stars to three gives 2 brains,
  // although the two-star clear already gave 1.
  bonusBrains = startEnd - 1;
  IAPZombie::countBrainHit = SaturatingAdd(IAPZombie::countBrainHit, bonusBrains);
  prefs.SetInt(keys::kCountBrainHit, IAPZombie::countBrainHit);
}

void CheckHeart::ShowAds() {
  AdsManager::display();
}

void CheckHeart::CheckBonusVideo() {
  // Comes on top of AwardStars and is twice its bonus: three stars give 4 more brains, one star
  // gives 0.
  IAPZombie::countBrainHit = SaturatingAdd(IAPZombie::countBrainHit, 2 * startEnd - 2);
  engine().prefs().SetInt(keys::kCountBrainHit, IAPZombie::countBrainHit);
}
