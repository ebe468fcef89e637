#include "ui/app_focus.h"

#include "platform/engine.h"
#include "ui/ui_story_manager.h"

void AppFocus::Lost(eng::Engine& engine) {
  UIStoryManager::AppLostFocus();
  if (engine.audio().paused()) return;
  engine.audio().SetPaused(true);
  soundPausedForFocus = true;
}

void AppFocus::Back(eng::Engine& engine) {
  if (!soundPausedForFocus) return;
  soundPausedForFocus = false;
  engine.audio().SetPaused(false);
}
