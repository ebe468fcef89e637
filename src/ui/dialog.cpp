#include "ui/dialog.h"

#include "platform/animator.h"
#include "platform/game_object.h"
#include "platform/widgets.h"

Dialog::Dialog() {
  RegisterAction("Open", [this] { Open(); });
  RegisterAction("Close", [this] { Close(); });
  RegisterAction("OpenComplete", [this] { OpenComplete(); });
  RegisterAction("CloseComplete", [this] { CloseComplete(); });
}

eng::GameObject& Dialog::Root() const {
  eng::GameObject* root = dialogRoot.get();
  return root ? *root : gameObject();
}

void Dialog::PlayState(const char* state, void (Dialog::*at_end)()) {
  auto* animator = gameObject().GetComponent<eng::Animator>();
  if (!animator || !animator->controller) {
    (this->*at_end)();
    return;
  }
  animator->SetEnabled(true);
  animator->Play(state);
}

// Its buttons take presses only while it rests open: a tap meant for the field never lands on
// a button that is still coming in, and a second tap on a closing dialog does nothing.
void Dialog::TakePresses(bool take) {
  eng::GameObject& root = Root();
  auto* group = root.GetComponent<eng::CanvasGroup>();
  if (!group) group = &root.AddComponent<eng::CanvasGroup>();
  group->interactable = take;
}

void Dialog::Open() {
  if (_isOpened) return;
  Root().SetActive(true);
  _isOpened = true;
  TakePresses(false);
  PlayState("dialog_open", &Dialog::OpenComplete);
}

void Dialog::OpenComplete() {
  if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetEnabled(false);
  if (_isOpened) TakePresses(true);
}

void Dialog::Close() {
  if (!_isOpened) return;
  _isOpened = false;
  TakePresses(false);
  PlayState("dialog_hide", &Dialog::CloseComplete);
}

void Dialog::CloseComplete() {
  Root().SetActive(false);
  if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetEnabled(false);
}
