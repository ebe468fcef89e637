#include "ui/app_focus.h"

#include "platform/engine.h"
#include "services/rate_manager.h"
#include "ui/ui_story_manager.h"

void AppFocus::Lost(eng::Engine& engine) {
  UIStoryManager::AppLostFocus();
  if (engine.audio().paused()) return;
  engine.audio().SetPaused(true);
  soundPausedForFocus = true;
}

// The rate prompt clears its stars and choice, as a prompt does when the app comes back.
void AppFocus::Back(eng::Engine& engine) {
  if (RateManager* rate = RateManager::_instance.get()) rate->OnApplicationPause(false);
  if (!soundPausedForFocus) return;
  soundPausedForFocus = false;
  engine.audio().SetPaused(false);
}
