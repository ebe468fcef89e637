/*
 * Places the HUD's strip and slots on the canvas. Everything goes through AddSlot, which adjusts a
 * slot for the screen's height and the player's hand and reports its rectangle to the touch
 * handling.
 */
#include "scenes/hud.h"

#include <utility>

#include "core/access_settings.h"
#include "scenes/play_field.h"
#include "scenes/widget_builders.h"

namespace hud {

void AddStrip(eng::Engine& engine, const PlayField& field) {
  const float high = FieldBandOn(eng::CanvasSizeFor(engine.device().ScreenSize()).y).strip;
  // The slot's y is its centre, so half the height below the top edge puts the strip's top on that
  // edge.
  const Slot slot{{kStrip.at.x, -high / 2}, {kStrip.size.x, high}};
  AddSlot(engine, field, "HudStrip", slot)
      .gameObject()
      .AddComponent<eng::Image>()
      .SetSprite("ui/hud_strip");
}

eng::RectTransform& AddSlot(eng::Engine& engine, const PlayField& field, std::string name,
                            const Slot& slot, float dx) {
  float x = slot.at.x + dx;
  // Only the first row is mirrored for the left hand, and after `dx` is added: a slot 100 from the
  // left edge moves to 100 from the right. The comparison is exact, so such a slot must use kRow1Y
  // itself.
  if (slot.at.y == kRow1Y && access_settings::LeftHand(engine.prefs())) x = kScreenWidth - x;
  // How much taller the strip is on this screen than its designed height; RowYOn uses it to place
  // the row.
  const float extra =
      FieldBandOn(eng::CanvasSizeFor(engine.device().ScreenSize()).y).strip - kStrip.size.y;
  eng::RectTransform& rect = widgets::AddWidget(engine, field.canvas, std::move(name), kTopLeft,
                                                {x, RowYOn(slot.at.y, extra)}, slot.size);
  KeepBadgesClearOf(field.touch, rect);
  return rect;
}

eng::Text& AddSlotText(eng::Engine& engine, const PlayField& field, std::string name,
                       const Slot& slot, eng::Text::Align align) {
  eng::RectTransform& rect = AddSlot(engine, field, std::move(name), slot);
  auto& text = rect.gameObject().AddComponent<eng::Text>();
  text.SetFontSize(slot.font);
  text.SetAlign(align);
  text.SetShrinkToFit(true);
  return text;
}

}  // namespace hud
