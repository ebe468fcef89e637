/*
 * Runs the help pages between the title menu and the mode choice. Open notes the time and clears
 * closing_; Close starts the exit and the Leave routine, which swaps the title menu back in after
 * the wait; Play hides the screen at once and hands over to the menu object. While closing_ is
 * set, a second Close or a Play does nothing, so one exit cannot start two screens.
 */
#include "ui/help_screen.h"

#include "core/effect_sound.h"
#include "core/tags.h"
#include "platform/animator.h"
#include "platform/engine.h"

namespace {

const eng::AudioClip kClickClip{"click"};

}  // namespace

HelpScreen::HelpScreen() {
  RegisterAction("Open", [this] { Open(); });
  RegisterAction("Close", [this] { Close(); });
  RegisterAction("Play", [this] { Play(); });
}

void HelpScreen::Open() {
  gameObject().SetActive(true);
  if (eng::ScrollRect* view = pages.get()) view->SetScroll(0);
  openedAt_ = engine().time().time();
  closing_ = false;
}

void HelpScreen::Close() {
  // Opened at 10.0, the screen ignores a close at 10.3 and accepts one at 10.5.
  if (closing_ || engine().time().time() - openedAt_ < kLeaveSeconds) return;
  closing_ = true;
  eng::GameObject* camera = engine().FindWithTag(tags::kMainCamera);
  PlayEffect(camera ? camera->GetComponent<eng::AudioSource>() : nullptr, kClickClip,
             engine().prefs());
  if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetTrigger("isPlay");
  StartRoutine(Leave());
}

// The mode choice comes as it does from the title's Play, which this screen hid.
void HelpScreen::Play() {
  if (closing_) return;
  gameObject().SetActive(false);
  if (eng::GameObject* controller = menu.get()) controller->SendAction("PlayUp", {});
}

void HelpScreen::OnFrame() {
  if (engine().input().BackPressed()) Close();
  const eng::ScrollRect* view = pages.get();
  if (eng::GameObject* arrow = nextArrow.get(); arrow && view) {
    // Pages count from 0: with 4 pages the arrow shows on 0 to 2 and hides on 3.
    const bool more = view->page() < view->pageCount() - 1;
    if (arrow->activeSelf() != more) arrow->SetActive(more);
  }
}

eng::Routine HelpScreen::Leave() {
  co_await eng::WaitSeconds(kLeaveSeconds);
  if (eng::GameObject* title = titleMenu.get()) title->SetActive(true);
  gameObject().SetActive(false);
}
