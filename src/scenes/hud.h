// Builders of the play scenes' HUD pieces, each in its slot of the top strip (hud_layout.h).
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/widgets.h"
#include "scenes/hud_layout.h"

struct PlayField;

namespace hud {

// The translucent strip behind the HUD; made first, so that it is drawn under every piece.
void AddStrip(eng::Engine& engine, const PlayField& field);
// A rectangle on the field's canvas in `slot`, moved `dx` to the right (the second and third
// heart), which combo badges never cover; the left-handed layout mirrors the first row, so the
// pause button stands at the right, and a taller strip spreads the rows out (RowYOn).
eng::RectTransform& AddSlot(eng::Engine& engine, const PlayField& field, std::string name,
                            const Slot& slot, float dx = 0);
// A one-line text in `slot`, drawn smaller rather than overrunning it.
eng::Text& AddSlotText(eng::Engine& engine, const PlayField& field, std::string name,
                       const Slot& slot, eng::Text::Align align);

}  // namespace hud
