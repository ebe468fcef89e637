#include "ui/round_buttons.h"

#include <string>

#include "core/effect_sound.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "ui/ui_manager.h"

namespace {

const eng::AudioClip kClickClip{"click", 0.15f};

}  // namespace

RoundButtons::RoundButtons() {
  RegisterAction("NextLevel", [this] { NextLevel(); });
  RegisterAction("ReplayScene", [this] { ReplayScene(); });
  RegisterAction("BackToMenu", [this] { BackToMenu(); });
}

void RoundButtons::Click() {
  eng::GameObject* camera = engine().FindWithTag(tags::kMainCamera);
  PlayEffect(camera ? camera->GetComponent<eng::AudioSource>() : nullptr, kClickClip,
             engine().prefs());
}

void RoundButtons::NextLevel() {
  Click();
  UIManager::level += 1;
  engine().LoadScene(std::string(scenes::kLevel));
}

void RoundButtons::ReplayScene() {
  Click();
  engine().LoadScene(engine().activeSceneName());
}

// The menu scene is not built yet: until it is, the load is refused and logged.
void RoundButtons::BackToMenu() {
  Click();
  engine().LoadScene(std::string(scenes::kStart));
}
