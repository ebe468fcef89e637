/*
 * Binds three dialog buttons to scene changes. The next level loads at once, while retry and menu
 * trigger the exit animation and leave the load to a routine that waits kExitSeconds. Choices for
 * the coming scene travel in UIManager's statics, set before the load.
 */
#include "ui/round_buttons.h"

#include <string>

#include "core/effect_sound.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "ui/ui_manager.h"

namespace {

const eng::AudioClip kClickClip{"click", 0.15f};

bool IsPlayScene(const std::string& name) {
  return name == scenes::kLevel || name == scenes::kSurvival || name == scenes::kTimeMode;
}

}  // namespace

RoundButtons::RoundButtons() {
  RegisterAction("NextLevel", [this] { NextLevel(); });
  RegisterAction("RetryGame", [this] { RetryGame(); });
  RegisterAction("MenuGameSurvival", [this] { MenuGameSurvival(); });
}

void RoundButtons::Click() {
  eng::GameObject* camera = engine().FindWithTag(tags::kMainCamera);
  PlayEffect(camera ? camera->GetComponent<eng::AudioSource>() : nullptr, kClickClip,
             engine().prefs());
}

// The dialog's animation, when it has one, takes the exit.
void RoundButtons::PlayExit() {
  if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetTrigger("OverPlay");
}

void RoundButtons::NextLevel() {
  Click();
  UIManager::level += 1;
  engine().LoadScene(std::string(scenes::kLevel));
}

void RoundButtons::RetryGame() {
  Click();
  PlayExit();
  StartRoutine(DelayStartgame(kExitSeconds));
}

void RoundButtons::MenuGameSurvival() {
  Click();
  PlayExit();
  // UIManager::OnFirstFrame reads this flag and then opens a menu screen in place of the title.
  UIManager::isMenuSurvival = true;
  StartRoutine(DelayMenugame(kExitSeconds));
}

eng::Routine RoundButtons::DelayStartgame(float a) {
  co_await eng::WaitSeconds(a);
  gameObject().SetActive(false);
  // Hiding waits until the exit has had its time, as it plays on this very object. Only the three
  // play scenes are loaded again; in another scene the dialog just closes.
  const std::string scene = engine().activeSceneName();
  if (IsPlayScene(scene)) engine().LoadScene(scene);
}

eng::Routine RoundButtons::DelayMenugame(float a) {
  co_await eng::WaitSeconds(a);
  engine().LoadScene(std::string(scenes::kStart));
}
