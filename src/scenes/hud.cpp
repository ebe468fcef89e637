#include "scenes/hud.h"

#include <utility>

#include "core/access_settings.h"
#include "scenes/play_field.h"
#include "scenes/widget_builders.h"

namespace hud {

void AddStrip(eng::Engine& engine, eng::GameObject& canvas) {
  eng::GameObject& strip = AddSlot(engine, canvas, "HudStrip", kStrip).gameObject();
  strip.AddComponent<eng::Image>().sprite = "ui/hud_strip";
  KeepBadgesClearOf(engine, *strip.GetComponent<eng::RectTransform>());
}

eng::RectTransform& AddSlot(eng::Engine& engine, eng::GameObject& canvas, std::string name,
                            const Slot& slot, float dx) {
  float x = slot.at.x + dx;
  if (slot.at.y == kRow1Y && access_settings::LeftHand(engine.prefs())) x = kScreenWidth - x;
  return widgets::AddWidget(engine, canvas, std::move(name), kTopLeft, {x, slot.at.y}, slot.size);
}

eng::Text& AddSlotText(eng::Engine& engine, eng::GameObject& canvas, std::string name,
                       const Slot& slot, eng::Text::Align align) {
  eng::RectTransform& rect = AddSlot(engine, canvas, std::move(name), slot);
  KeepBadgesClearOf(engine, rect);
  auto& text = rect.gameObject().AddComponent<eng::Text>();
  text.fontSize = slot.font;
  text.align = align;
  text.shrinkToFit = true;
  return text;
}

}  // namespace hud
