/*
 * Rewrites the dialog's extra texts and pictures on every frame from the round, the saved stars
 * and the current level, so a value that changes while it is up still shows.
 */
#include "ui/clear_summary.h"

#include <string>

#include "core/saved_keys.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "ui/ui_manager.h"

void ClearSummary::OnFrame() {
  const CheckHeart* controller = round.get();
  const int earned = controller ? controller->bonusBrains : 0;
  if (eng::Text* text = brains.get())
    text->SetText(earned > 0 ? "+" + std::to_string(earned) + (earned == 1 ? " brain" : " brains")
                             : "");
  // A best of 2 lights the stars at 0 and 1; a level with nothing saved gives 0 and lights none.
  const int best = engine().prefs().GetInt(keys::Level(UIManager::level), 0);
  for (std::size_t i = 0; i < bestStars.size(); ++i)
    if (eng::Image* star = bestStars[i].get())
      star->SetSprite(static_cast<int>(i) < best ? "ui/star" : "ui/star_empty");
  if (UIManager::level >= lastLevel) ShowLastLevel();
}

void ClearSummary::ShowLastLevel() {
  if (eng::Text* text = title.get())
    text->SetText("Level " + std::to_string(lastLevel) + " cleared!");
  if (eng::Text* text = line.get()) text->SetText(std::string(kLastLevelLine));
  if (eng::Image* picture = emblem.get()) picture->SetSprite("ui/emblem_champion");
  // The texts and emblem may be set again each frame, but the burst is switched on just once per
  // component.
  if (celebrated_) return;
  celebrated_ = true;
  if (eng::ParticleSystem* sparks = burst.get()) sparks->SetEnabled(true);
}
