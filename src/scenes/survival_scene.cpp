/*
 * Assembles the endless mode from shared builders and ties its parts together through handles. The
 * spawner is made early because the level label, the banner and the round controller all hang on
 * it; the dialog comes last because it needs the round, the score and the screen controller. The
 * banner is shared: the spawner and the round controller both hold the same object.
 */
#include "scenes/survival_scene.h"

#include <algorithm>

#include "core/tags.h"
#include "platform/engine.h"
#include "platform/widgets.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "scenes/field_layout.h"
#include "scenes/hud.h"
#include "scenes/play_field.h"
#include "scenes/round_ui.h"
#include "scenes/spawner_builders.h"
#include "scenes/story_screens.h"
#include "scenes/widget_builders.h"
#include "ui/ui_story_manager.h"
#include "waves/survival_manager.h"

namespace {

using widgets::AddText;
using widgets::AddWidget;

constexpr float kBannerTitleFont = 40;
constexpr float kBannerNumberFont = 64;

eng::Text& AddLevelLabel(eng::Engine& engine, const PlayField& field) {
  return hud::AddSlotText(engine, field, "LevelLabel", hud::kLevelLabel, eng::Text::Align::Left);
}

// The level-up banner, hidden until a level's waves are cleared; the new number on its ribbon.
eng::GameObject& AddLevelUpBanner(eng::Engine& engine, eng::GameObject& canvas,
                                  SurvivalManager& spawner) {
  eng::GameObject& banner =
      AddWidget(engine, canvas, "LevelNext", {0.5f, 0.5f}, {0, 180}, {560, 190}).gameObject();
  banner.AddComponent<eng::Image>().SetSprite("ui/level_up");
  // Anchored to the banner's top edge and set 26 below it, while the number is placed from the
  // centre.
  AddText(engine, banner, "Title", {0.5f, 1}, {0, -26}, {400, 48}, kBannerTitleFont, "Level up");
  // Built without text: the number is filled in through this handle.
  spawner.currentLevelNext =
      &AddText(engine, banner, "Number", {0.5f, 0.5f}, {0, -22}, {300, 80}, kBannerNumberFont);
  banner.SetActive(false);
  return banner;
}

}  // namespace

std::vector<eng::Template> SurvivalBosses(const std::vector<eng::Template>& bosses) {
  // Works on a copy, so the monster set's own list keeps its order for the other users.
  std::vector<eng::Template> survival = bosses;
  const auto child_zombie =
      std::find_if(survival.begin(), survival.end(),
                   [](const eng::Template& t) { return t.name() == tags::kChildZombie; });
  // Rotating moves one entry to the front and keeps the rest in order: {a, b, child, d} becomes
  // {child, a, b, d}. A swap would send the first entry to the third place. Without a child zombie
  // the list comes back unchanged.
  if (child_zombie != survival.end()) std::rotate(survival.begin(), child_zombie, child_zombie + 1);
  return survival;
}

void BuildSurvivalScene(eng::Engine& engine, const templates::MonsterSet& monsters,
                        const templates::TouchPoints& points) {
  // Lives until the function returns, so everything below is built inside it.
  eng::Engine::BuildScope scope(engine);
  const PlayField field = BuildPlayField(engine, points);
  eng::GameObject& grid = spawners::AddSpawnGrid(engine, field::kSurvivalRowGap);
  eng::GameObject& holder = spawners::AddSpawnerObject(engine, tags::kSurvival, true);
  auto& spawner = holder.AddComponent<SurvivalManager>();
  spawners::Equip(spawner, grid, monsters, SurvivalBosses(monsters.bosses));
  spawner.currenLevelTxt = &AddLevelLabel(engine, field);
  spawner.levelNext = &AddLevelUpBanner(engine, field.canvas, spawner);
  CheckHeart& round = round_ui::AddRoundController(engine, holder);
  // Reads the handle set two statements earlier, so the banner must exist before this line.
  round.levelNext = spawner.levelNext;
  round_ui::AddHearts(engine, field, round);
  Score& score = round_ui::AddScoreKeeper(engine, field);
  round_ui::AddBestPlate(engine, field, score);
  UIStoryManager& story = story_screens::AddStoryManager(engine, field, round);
  story_screens::AddPauseDialog(engine, field.canvas, story);
  round_ui::AddTimedDialog(engine, field, round, score, "Game over", story);
}
