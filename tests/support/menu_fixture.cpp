/*
 * Plays the menu by name: a widget is looked up among the engine's components, the middle of where
 * it is drawn becomes a finger press, and frames run so the menu can react.
 */
#include "support/menu_fixture.h"

#include <cstdlib>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/animator.h"
#include "platform/canvas_look.h"

namespace tt_test {

void MenuFixture::OpenMenu() {
  LoadPlayScene(scenes::kStart);
}

void MenuFixture::OpenModes(int level) {
  // Loading the scene already runs a frame, so both keys must be in place before OpenMenu.
  prefs.SetInt(keys::kFirst, 1);
  prefs.SetInt(keys::kCurrentLevel, level);
  OpenMenu();
  Click("PlayButton");
  Seconds(0.6f);
}

UIManager& MenuFixture::menu() const {
  UIManager* manager = UIManager::instance.get();
  EXPECT_TRUE(manager) << "no menu controller";
  return *manager;
}

// The first match in component order wins, shown or not; Showing relies on getting hidden widgets
// too.
eng::GameObject& MenuFixture::Widget(std::string_view name) const {
  for (eng::Component* c : engine.componentsInOrder())
    if (c && c->gameObject().name() == name && dynamic_cast<eng::RectTransform*>(c))
      return c->gameObject();
  // ADD_FAILURE only records the failure and goes on, and there is no object to return a reference
  // to.
  ADD_FAILURE() << "no widget named " << name;
  std::abort();  // the shipped layout lacks a widget the menu needs
}

bool MenuFixture::Showing(std::string_view name) const {
  return Widget(name).ActiveInHierarchy();
}

void MenuFixture::Click(std::string_view name) {
  Click(Widget(name));
}

void MenuFixture::Click(const eng::GameObject& o) {
  const auto* rect = o.GetComponent<eng::RectTransform>();
  const eng::Vec2 at = eng::CanvasLook::Of(o).Of(rect->CanvasRect()).center();
  engine.input().FingerDown(0, at);
  Frames(1);
  engine.input().FingerUp(0, at);
  Frames(1);
}

void MenuFixture::Back() {
  engine.input().PressBack();
  Frames(1);
}

bool MenuFixture::AnimatorBool(std::string_view name, const std::string& parameter) const {
  const auto* animator = Widget(name).GetComponent<eng::Animator>();
  return animator && animator->GetBool(parameter);
}

}  // namespace tt_test
