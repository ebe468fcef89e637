#include "scenes/watch_buttons.h"

#include "platform/button.h"
#include "scenes/widget_builders.h"

namespace watch_buttons {

WatchButton& Add(eng::Engine& engine, eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 at,
                 float size) {
  constexpr float kPressedScale = 0.9f;
  eng::GameObject& watch =
      widgets::AddWidget(engine, parent, "Watch", anchor, at, {size, size}).gameObject();
  watch.AddComponent<eng::Image>().sprite = "menu/watch";
  auto& runs = watch.AddComponent<WatchButton>();
  auto& press = watch.AddComponent<eng::Button>();
  press.pressedScale = kPressedScale;
  press.target = &watch;
  press.action = "Watch";
  watch.SetActive(false);
  return runs;
}

}  // namespace watch_buttons
