/*
 * The state lives only in the canvas's layer name, and without a panel or canvas Set does nothing.
 */
#include "core/play_state.h"

#include "platform/game_object.h"
#include "platform/widgets.h"

namespace play_state {

// The view looks into the canvas's own string, so it must not be kept past the next Set.
std::string_view Of(const eng::GameObject* bg_canvas) {
  const eng::Canvas* canvas = bg_canvas ? bg_canvas->GetComponent<eng::Canvas>() : nullptr;
  return canvas ? std::string_view(canvas->sortingLayerName) : std::string_view();
}

void Set(eng::GameObject* bg_canvas, std::string_view state) {
  if (eng::Canvas* canvas = bg_canvas ? bg_canvas->GetComponent<eng::Canvas>() : nullptr)
    canvas->sortingLayerName = std::string(state);
}

}  // namespace play_state
