/*
 * Picks one reason as the dialog is enabled: a touched child comes first, then the time scene, and
 * hearts are what remains. Without a line text nothing is written, the title included.
 */
#include "ui/round_end_reason.h"

#include <string>

#include "core/scene_names.h"
#include "platform/engine.h"
#include "play/check_multi_touch.h"

void RoundEndReason::OnEnabled() {
  eng::Text* line = text.get();
  if (!line) return;
  const CheckMultiTouch* handler = touch.get();
  std::string_view why = kHearts;
  if (handler && handler->childTouched) {
    why = kChild;
  } else if (engine().activeSceneName() == scenes::kTimeMode) {
    why = kTime;
  }
  line->SetText(std::string(why));
  if (eng::Text* heading = title.get())
    heading->SetText(std::string(why == kTime ? kTimeTitle : kLostTitle));
}
