/*
 * Builds the field that the play scenes share and returns it as a `PlayField` referring to its
 * main parts. The camera comes first because the canvas is shown through it, then the scenery and
 * the touch handler. With the canvas made, the field can be put together and passed on to the
 * builders of the strip, the touch widgets and the item bar. The touch handler is the meeting
 * point: it gets the points of the kinds, the badges, the pops and the brain counter.
 */
#include "scenes/play_field.h"

#include <string>

#include "core/play_state.h"
#include "core/tags.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "play/check_multi_touch.h"
#include "play/monster_kinds.h"
#include "scenes/animations.h"
#include "scenes/field_layout.h"
#include "scenes/hud.h"
#include "scenes/item_bar.h"
#include "scenes/widget_builders.h"
#include "ui/bg_random.h"
#include "ui/self_hide.h"
#include "waves/spawm_tranform_auto.h"
#include "waves/survival_manager.h"
#include "waves/timer_mode_manager.h"

namespace {

constexpr eng::Color kBadgeInk{0.55f, 0.1f, 0.16f, 1};
constexpr eng::Color kPopGold{1, 0.87f, 0.36f, 1};
// The pops are made up front, so this is how many the touch handler has to draw on.
constexpr int kScorePops = 6;

// The camera draws only in the band that the HUD leaves to the field. The band is in canvas units,
// so dividing by the canvas height gives fractions of the screen: on a height of 1000, a band from
// 100 to 900 gives a lower edge of 0.1 and a height of 0.8.
eng::Camera& AddCamera(eng::Engine& engine) {
  eng::GameObject& camera = engine.CreateObject("Main Camera");
  camera.SetTag(tags::kMainCamera);
  camera.SetPosition({0, 0, field::kCameraZ});
  camera.AddComponent<eng::AudioSource>().clip = {"click"};
  auto& view = camera.AddComponent<eng::Camera>();
  const float high = eng::CanvasSizeFor(engine.device().ScreenSize()).y;
  const hud::FieldBand band = hud::FieldBandOn(high);
  view.viewMin = {0, band.bottom / high};
  view.viewSize = {1, (band.top - band.bottom) / high};
  return view;
}

eng::Image& AddBackground(eng::Engine& engine) {
  eng::GameObject& panel = engine.CreateObject("BGCanvas");
  panel.SetTag(tags::kBGCanvas);
  auto& canvas = panel.AddComponent<eng::Canvas>();
  canvas.sortingLayerName = std::string(play_state::kPlaying);
  // Order -1 draws the picture behind what has order 0 in the same layer.
  canvas.sortingOrder = -1;
  panel.AddComponent<eng::RectTransform>();
  auto& picture = panel.AddComponent<eng::Image>();
  picture.SetSprite("BG/BG1");
  // `BGRandom` and the returned reference share this one image, so a picture set through either
  // shows in both.
  panel.AddComponent<BGRandom>().BG = &picture;
  return picture;
}

// The walls are colliders without a picture, mirrored about x 0 by the sign of `side`.
void AddWalls(eng::Engine& engine) {
  for (float side : {-1.0f, 1.0f}) {
    eng::GameObject& wall = engine.CreateObject(side < 0 ? "WallLeft" : "WallRight");
    wall.SetTag(tags::kWall);
    wall.SetPosition({side * field::kWallX, 0, 0});
    wall.AddComponent<eng::BoxCollider>().size = {field::kWallWidth, field::kWallHeight};
  }
}

// These objects get a tag but no position or collider here, so the tag is what tells them apart.
void AddEdgeMarkers(eng::Engine& engine) {
  engine.CreateObject("CheckUp").SetTag(tags::kCheckUp);
  engine.CreateObject("CheckDown").SetTag(tags::kCheckDown);
}

// A combo badge: the combo's number (its first child, set by the touch handler) after a small
// "x", in dark ink on a small light plate that floats up and fades.
eng::RectTransform& AddBadge(eng::Engine& engine, eng::GameObject& canvas, int index) {
  eng::GameObject& badge = engine.CreateObject("Combo" + std::to_string(index), &canvas);
  auto& rect = badge.AddComponent<eng::RectTransform>();
  rect.SetSizeDelta({136, 76});
  badge.AddComponent<eng::Image>().SetSprite("ui/combo_badge");
  badge.AddComponent<eng::Animator>().controller = engine.LoadController(anims::kComboBadge);
  badge.AddComponent<SelfHide>();
  // Although it stands to the right of the "x" (102 against 62), the number must be added before
  // "Times": the touch handler writes to the first child, and swapping the two would overwrite the
  // "x".
  eng::Text& number = widgets::AddText(engine, badge, "Text", {0, 0.5f}, {102, -1}, {52, 50}, 38);
  number.SetAlign(eng::Text::Align::Left);
  // A combo too long for the 52-wide box is drawn smaller instead of spilling off the plate.
  number.SetShrinkToFit(true);
  number.SetColor(kBadgeInk);
  eng::Text& times =
      widgets::AddText(engine, badge, "Times", {0, 0.5f}, {62, -3}, {24, 36}, 28, "x");
  times.SetColor(kBadgeInk);
  // Hidden only once its parts are in place; the badge stays so until something activates it.
  badge.SetActive(false);
  return rect;
}

// A score pop: the points of a kill in gold, floating up and fading as a badge does.
eng::RectTransform& AddScorePop(eng::Engine& engine, eng::GameObject& canvas, int index) {
  // Unlike a badge, the text is itself the animated object, with no plate or children, so the
  // points are set on it directly.
  eng::Text& text = widgets::AddText(engine, canvas, "ScorePop" + std::to_string(index),
                                     {0.5f, 0.5f}, {0, 0}, {150, 56}, 40);
  text.SetColor(kPopGold);
  text.SetShrinkToFit(true);
  eng::GameObject& pop = text.gameObject();
  pop.AddComponent<eng::Animator>().controller = engine.LoadController(anims::kComboBadge);
  pop.AddComponent<SelfHide>();
  pop.SetActive(false);
  return *pop.GetComponent<eng::RectTransform>();
}

// The user interface root, shown over the camera so that dropped items lie on the field.
eng::GameObject& AddCanvas(eng::Engine& engine, eng::Camera& camera) {
  eng::GameObject& root = engine.CreateObject("Canvas");
  root.SetTag(tags::kCanvas);
  auto& canvas = root.AddComponent<eng::Canvas>();
  // Order 1 stands above the background's -1.
  canvas.sortingOrder = 1;
  canvas.worldCamera = &camera;
  root.AddComponent<eng::RectTransform>();
  return root;
}

// The combo badges, the score pops and the text that counts the brains picked up.
eng::Text& AddTouchWidgets(eng::Engine& engine, const PlayField& field) {
  // The field is const but holds references, so the handler's lists can still be filled through
  // it. The badge count comes from the handler's own constant, which keeps the two in step.
  for (int i = 0; i < CheckMultiTouch::kBadges; ++i)
    field.touch.combo.emplace_back(&AddBadge(engine, field.canvas, i));
  for (int i = 0; i < kScorePops; ++i)
    field.touch.scorePops.emplace_back(&AddScorePop(engine, field.canvas, i));
  return hud::AddSlotText(engine, field, "BonusText", hud::kBonus, eng::Text::Align::Right);
}

CheckMultiTouch& AddTouchHandler(eng::Engine& engine, const templates::TouchPoints& points) {
  eng::GameObject& handler = engine.CreateObject("MultiTouch");
  handler.SetTag(tags::kMultiTouch);
  handler.AddComponent<eng::AudioSource>();
  auto& touch = handler.AddComponent<CheckMultiTouch>();
  // `kind.score` points to a member of the handler, so one loop fills a different field for each
  // kind. A kind without such a member, or whose key is not in `points`, is skipped and leaves the
  // handler's own value. Kinds that share a key get the same points: with 50 under it, each one's
  // field becomes 50.
  for (const MonsterKind& kind : MonsterKinds())
    if (const auto it = points.find(kind.points); kind.score && it != points.end())
      touch.*kind.score = it->second;
  touch.offset = field::kProbeOffset;
  touch.audiClip = {{"kill1"}, {"kill2"}, {"kill3"}, {"child"}, {"pickup"}};
  return touch;
}

}  // namespace

PlayField BuildPlayField(eng::Engine& engine, const templates::TouchPoints& points) {
  // A diagonal wave of one mode never leaks into the next scene.
  SpawmTranformAuto::isdirection = false;
  SurvivalManager::isdirection = false;
  TimerModeManager::isdirection = false;
  // The scope lives until the return, so the whole field is built inside it.
  eng::Engine::BuildScope scope(engine);
  eng::Camera& camera = AddCamera(engine);
  eng::Image& background = AddBackground(engine);
  AddWalls(engine);
  AddEdgeMarkers(engine);
  CheckMultiTouch& touch = AddTouchHandler(engine, points);
  // The handler must exist by now, as the field refers to it. `rewardButton` is filled last, so
  // the builders called before that must not rely on it.
  PlayField field{AddCanvas(engine, camera), touch, background};
  hud::AddStrip(engine, field);
  touch.bonusTxt = &AddTouchWidgets(engine, field);
  field.rewardButton = &item_bar::AddItemBar(engine, field);
  return field;
}

// Adds to the list without looking for duplicates, so call it once for each piece.
void KeepBadgesClearOf(CheckMultiTouch& touch, eng::RectTransform& piece) {
  touch.hudKeepClear.emplace_back(&piece);
}
