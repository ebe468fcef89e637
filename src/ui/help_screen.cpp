#include "ui/help_screen.h"

#include "core/effect_sound.h"
#include "core/tags.h"
#include "platform/animator.h"
#include "platform/engine.h"

namespace {

const eng::AudioClip kClickClip{"click", 0.15f};

}  // namespace

HelpScreen::HelpScreen() {
  RegisterAction("Open", [this] { Open(); });
  RegisterAction("Close", [this] { Close(); });
}

void HelpScreen::Open() {
  gameObject().SetActive(true);
  if (eng::ScrollRect* view = pages.get()) view->SetScroll(0);
  openedAt_ = engine().time().time();
  closing_ = false;
}

void HelpScreen::Close() {
  if (closing_ || engine().time().time() - openedAt_ < kLeaveSeconds) return;
  closing_ = true;
  eng::GameObject* camera = engine().FindWithTag(tags::kMainCamera);
  PlayEffect(camera ? camera->GetComponent<eng::AudioSource>() : nullptr, kClickClip,
             engine().prefs());
  if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetTrigger("isPlay");
  StartRoutine(Leave());
}

void HelpScreen::OnFrame() {
  if (engine().input().BackPressed()) Close();
}

eng::Routine HelpScreen::Leave() {
  co_await eng::WaitSeconds(kLeaveSeconds);
  if (eng::GameObject* title = titleMenu.get()) title->SetActive(true);
  gameObject().SetActive(false);
}
