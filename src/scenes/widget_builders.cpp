/*
 * Creates interface objects under a given parent. The text builder goes through the rectangle
 * builder, so both are placed by the same rules.
 */
#include "scenes/widget_builders.h"

namespace widgets {

eng::RectTransform& AddWidget(eng::Engine& engine, eng::GameObject& parent, std::string name,
                              eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size) {
  eng::GameObject& o = engine.CreateObject(std::move(name), &parent);
  auto& rect = o.AddComponent<eng::RectTransform>();
  // Both anchors sit on one point, so the parent's size adds nothing and the size delta is the
  // whole size.
  rect.SetAnchors(anchor, anchor);
  rect.SetAnchoredPosition(at);
  rect.SetSizeDelta(size);
  return rect;
}

eng::Text& AddText(eng::Engine& engine, eng::GameObject& parent, std::string name, eng::Vec2 anchor,
                   eng::Vec2 at, eng::Vec2 size, float font, std::string_view text) {
  auto& label = AddWidget(engine, parent, std::move(name), anchor, at, size).gameObject();
  auto& widget = label.AddComponent<eng::Text>();
  widget.SetFontSize(font);
  widget.SetText(text);
  return widget;
}

}  // namespace widgets
