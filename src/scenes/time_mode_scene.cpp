/*
 * Assembles the time rush from the same builders as the other play scenes, with a clock in place
 * of hearts. The boss list is first cut to the shape this mode's spawner expects, then the round,
 * score and screens are built, each taking handles from those before it. The timed dialog closes
 * the chain and also receives the clock's text.
 */
#include "scenes/time_mode_scene.h"

#include <algorithm>

#include "core/tags.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "progress/daily_round.h"
#include "scenes/hud.h"
#include "scenes/play_field.h"
#include "scenes/round_ui.h"
#include "scenes/spawner_builders.h"
#include "scenes/story_screens.h"
#include "ui/ui_story_manager.h"
#include "waves/spawm_tranform_auto.h"
#include "waves/timer_mode_manager.h"

// Copies the leading entries and appends the huge boss, whose index differs between the two lists.
// A list of two bosses yields both and a warning; an empty list yields an empty one, without a
// warning.
std::vector<eng::Template> TimeRushBosses(const std::vector<eng::Template>& bosses) {
  constexpr std::size_t kHuge = SpawmTranformAuto::kHugeBoss;
  constexpr std::size_t kBefore = TimerModeManager::kHugeBoss;
  // The smaller of the two counts keeps the copy from running past the end of a short list.
  const auto kept = static_cast<std::ptrdiff_t>(std::min(bosses.size(), kBefore));
  std::vector<eng::Template> rush(bosses.begin(), bosses.begin() + kept);
  if (bosses.size() > kHuge) {
    // Lands at index kBefore, right behind the entries kept, which is where TimerModeManager's own
    // kHugeBoss points.
    rush.push_back(bosses[kHuge]);
  } else if (!bosses.empty()) {
    eng::Log::Warning("time rush: the boss list has no huge boss; its waves will not come");
  }
  return rush;
}

void BuildTimeModeScene(eng::Engine& engine, const templates::MonsterSet& monsters,
                        const templates::TouchPoints& points) {
  eng::Engine::BuildScope scope(engine);
  const PlayField field = BuildPlayField(engine, points);
  eng::GameObject& grid = spawners::AddSpawnGrid(engine);
  eng::GameObject& holder = spawners::AddSpawnerObject(engine, tags::kTimeMode, false);
  auto& spawner = holder.AddComponent<TimerModeManager>();
  spawners::Equip(spawner, grid, monsters, TimeRushBosses(monsters.bosses));
  CheckHeart& round = round_ui::AddRoundController(engine, holder);
  // The text is kept because the timed dialog, built last, needs it.
  eng::Text& stoppedClock = round_ui::AddClock(engine, field, round);
  Score& score = round_ui::AddScoreKeeper(engine, field);
  round_ui::AddBestPlate(engine, field, score);
  // The daily round is a time rush of its own, and says so.
  hud::AddSlotText(engine, field, "ModeLabel", hud::kLevelLabel, eng::Text::Align::Left)
      .SetText(DailyRound::day ? "daily challenge" : "time rush");
  UIStoryManager& story = story_screens::AddStoryManager(engine, field, round);
  story_screens::AddPauseDialog(engine, field.canvas, story);
  round_ui::AddTimedDialog(engine, field, round, score, "Time up", story, &stoppedClock);
}
