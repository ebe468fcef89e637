/*
 * Builds one button as a single object carrying the picture, the WatchButton and the clickable
 * Button, then links them before returning the WatchButton.
 */
#include "scenes/watch_buttons.h"

#include "platform/button.h"
#include "scenes/widget_builders.h"

namespace watch_buttons {

WatchButton& Add(eng::Engine& engine, eng::GameObject& parent, eng::Vec2 anchor, eng::Vec2 at,
                 float size, const Label& label) {
  constexpr float kPressedScale = 0.9f;
  constexpr eng::Color kLabelColor{0.85f, 0.82f, 0.74f, 1};
  eng::GameObject& watch =
      widgets::AddWidget(engine, parent, "Watch", anchor, at, {size, size}).gameObject();
  watch.AddComponent<eng::Image>().SetSprite("menu/watch");
  auto& runs = watch.AddComponent<WatchButton>();
  auto& press = watch.AddComponent<eng::Button>();
  press.pressedScale = kPressedScale;
  // The click is aimed at this same object, so the "Watch" action has to be answered from here.
  press.onClick = {{&watch, "Watch"}};
  press.SetDisabledSprite("menu/watch_old");
  runs.press = &press;
  // With no label asked for, olderLabel keeps its initial value, so its readers must allow for
  // that.
  if (label.shown) {
    eng::Text& older = widgets::AddText(engine, watch, "Older", {0.5f, 0.5f}, label.at, label.size,
                                        label.font, "Older version");
    older.SetColor(kLabelColor);
    older.SetAlign(eng::Text::Align::Left);
    older.gameObject().SetActive(false);
    runs.olderLabel = &older.gameObject();
  }
  // Hidden last, once everything is wired; whoever keeps the returned WatchButton must get it
  // shown.
  watch.SetActive(false);
  return runs;
}

}  // namespace watch_buttons
