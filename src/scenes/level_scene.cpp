/*
 * Puts together the scene of a numbered level, creating its objects in an order that later pieces
 * rely on. BuildLevelScene lays the field and then makes the level manager, the spawn grid and the
 * spawner, which is handed the manager, the final-wave banner and the wave bar to drive. The round
 * controller is built on that spawner, and the hearts, score, dialogs and story manager are then
 * tied to it. Nearly everything is passed on by reference or pointer, so a piece has to exist
 * before the one that uses it.
 */
#include "scenes/level_scene.h"

#include "core/tags.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/slider.h"
#include "platform/widgets.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "scenes/animations.h"
#include "scenes/hud.h"
#include "scenes/outside_dialogs.h"
#include "scenes/play_field.h"
#include "scenes/round_ui.h"
#include "scenes/spawner_builders.h"
#include "scenes/story_screens.h"
#include "scenes/widget_builders.h"
#include "ui/self_hide.h"
#include "ui/ui_story_manager.h"
#include "ui/wave_label.h"
#include "waves/level_manager.h"
#include "waves/spawm_tranform_auto.h"

namespace {

using widgets::AddText;
using widgets::AddWidget;

constexpr float kBannerSeconds = 2.0f;
constexpr float kBannerFont = 46;
constexpr eng::Color kBannerInk{1, 0.94f, 0.78f, 1};

LevelManager& AddLevelManager(eng::Engine& engine, const PlayField& field) {
  eng::GameObject& holder = engine.CreateObject("LevelManager");
  auto& manager = holder.AddComponent<LevelManager>();
  // The manager writes to this label, which stands in the HUD's second row and not under the
  // manager's own object.
  manager.txt =
      &hud::AddSlotText(engine, field, "LevelLabel", hud::kLevelLabel, eng::Text::Align::Left);
  return manager;
}

// The final-wave banner: shown by the spawner as the last wave comes, it plays its moment
// and hides itself, so it never covers the wave for long.
eng::GameObject& AddBanner(eng::Engine& engine, eng::GameObject& canvas) {
  eng::GameObject& banner =
      AddWidget(engine, canvas, "FinalWave", {0.5f, 0.5f}, {0, 180}, {560, 150}).gameObject();
  banner.AddComponent<eng::Image>().SetSprite("ui/final_wave");
  // Touches pass through the banner, so the field under it can still be played while it shows.
  banner.AddComponent<eng::CanvasGroup>().blocksRaycasts = false;
  banner.AddComponent<eng::Animator>().controller = anims::Moment(kBannerSeconds);
  banner.AddComponent<SelfHide>();
  AddText(engine, banner, "Title", {0.5f, 0.5f}, {0, 6}, {330, 64}, kBannerFont, "Final wave")
      .SetColor(kBannerInk);
  return banner;
}

// The bar and its label are two HUD pieces at the same place and of the same size; the label is
// made second so that it is drawn over the bar. The returned object carries both the slider and
// the WaveLabel, whose `level` is still to be set by the caller.
eng::GameObject& AddWaveBar(eng::Engine& engine, const PlayField& field) {
  eng::RectTransform& bar = hud::AddSlot(engine, field, "WaveSlider", hud::kWaveBar);
  auto& slider = bar.gameObject().AddComponent<eng::Slider>();
  slider.SetBackSprite("ui/wave_bar_back");
  slider.SetFillSprite("ui/wave_bar_fill");
  auto& label = bar.gameObject().AddComponent<WaveLabel>();
  label.text =
      &hud::AddSlotText(engine, field, "WaveLabel", hud::kWaveLabel, eng::Text::Align::Center);
  return bar.gameObject();
}

eng::GameObject& AddSpawner(eng::Engine& engine, const templates::MonsterSet& monsters,
                            eng::GameObject& grid, LevelManager& manager, const PlayField& field) {
  eng::GameObject& holder = spawners::AddSpawnerObject(engine, tags::kReSpawm, true);
  auto& spawner = holder.AddComponent<SpawmTranformAuto>();
  spawners::Equip(spawner, grid, monsters, monsters.bosses);
  spawner.levelM = &manager.gameObject();
  spawner.finalWave = &AddBanner(engine, field.canvas);
  spawner.waveSlider = &AddWaveBar(engine, field);
  // Needs the bar from the line above: the label sits on the same object as the slider and gets
  // its level manager only here.
  spawner.waveSlider->GetComponent<WaveLabel>()->level = &manager;
  spawner.child = monsters.child;
  return holder;
}

}  // namespace

// The inputs go to one place each: `points` to the field, `monsters` to the spawner, `settings` to
// the rate panel and `missions` to the story dialogs.
void BuildLevelScene(eng::Engine& engine, const templates::MonsterSet& monsters,
                     const templates::TouchPoints& points,
                     const std::vector<achievements::Category>& missions,
                     const GameSettings& settings) {
  eng::Engine::BuildScope scope(engine);
  const PlayField field = BuildPlayField(engine, points);
  eng::GameObject& canvas = field.canvas;
  // The level file is read before the spawner starts: first frames run in creation order.
  LevelManager& manager = AddLevelManager(engine, field);
  // The grid is created while the arguments are evaluated, so it comes after the level manager and
  // before the spawner.
  eng::GameObject& spawner =
      AddSpawner(engine, monsters, spawners::AddSpawnGrid(engine), manager, field);
  CheckHeart& round = round_ui::AddRoundController(engine, spawner);
  round_ui::AddHearts(engine, field, round);
  // The round controller shares the score keeper's text instead of having one of its own.
  round.scoreNow = round_ui::AddScoreKeeper(engine, field).txtScore;
  // Built before the screen controller, which finds them by their handles when it starts; their
  // answers reach it on the object it is added to.
  outside_dialogs::AddLuckyDialog(engine, canvas, round.canvasMusic.get());
  outside_dialogs::AddRatePanel(engine, canvas, settings, round.canvasMusic.get());
  UIStoryManager& story = story_screens::AddStoryManager(engine, field, round);
  story_screens::AddStoryDialogs(engine, canvas, story, missions);
  story_screens::AddPauseDialog(engine, canvas, story);
  // Comes last because the end dialogs need both the round controller and the story manager.
  round_ui::AddLevelDialogs(engine, field, round, story);
}
