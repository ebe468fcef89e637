/*
 * Turns the scene's objects into the answers a simulated player needs: where to press, what to
 * leave alone and where to drop an item. Positions pass through three spaces: world for monsters
 * and drops, screen pixels for fingers, canvas units for widgets. For items, the caller hands a
 * list of monsters to BestUseOf, which picks one of three searches; each first checks that its
 * button can be dragged. The list need not come from MonstersInView, so a player may pass only the
 * monsters it has noticed.
 */
#include "common/field_view.h"

#include <algorithm>
#include <cmath>

#include "core/scene_names.h"
#include "core/tags.h"
#include "items/each_item.h"
#include "platform/camera.h"
#include "platform/canvas_look.h"
#include "platform/engine.h"
#include "platform/reference_screen.h"
#include "platform/widgets.h"
#include "play/monster_kinds.h"
#include "services/ads_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_story_manager.h"

namespace app {
namespace {

// What counts as a target for an item: so many monsters within reach of one drop.
constexpr int kClusterSize = 3;
constexpr float kBlastReach = 1.4f;  // a little inside the bomb's circle
constexpr float kBandReach = 0.45f;  // half a monster's height and half the strike's band
constexpr int kCrowdSize = 3;
constexpr float kCrowdBelow = -1.5f;
constexpr float kMeatUnderCrowd = 0.3f;
constexpr float kLowestDrop = -4.6f;

// A button whose item can be dragged now: stocked, shown and taking drags.
bool Ready(const eng::Engine& engine, std::string_view button, int count) {
  const eng::GameObject* o = engine.FindWithTag(button);
  const auto* item = o ? o->GetComponent<EachItem>() : nullptr;
  // A button scaled to zero counts as hidden even while its component is active.
  return item && item->IsActiveAndEnabled() && o->localScale().x > 0 && count > 0;
}

// How many monsters lie within reach of `at`.
template <class Within>
int Near(const std::vector<eng::Vec2>& monsters, eng::Vec2 at, Within within) {
  int n = 0;
  // The monster standing at `at` counts itself, so a cluster of three needs two others in reach.
  for (eng::Vec2 m : monsters) n += within(m - at) ? 1 : 0;
  return n;
}

std::optional<ItemUse> BombUse(const eng::Engine& engine, const std::vector<eng::Vec2>& monsters) {
  if (!Ready(engine, tags::kBombbtb, UIManager::countBomb)) return std::nullopt;
  // The first monster with enough neighbours wins, not the densest cluster, so the list's order
  // decides between several.
  for (eng::Vec2 m : monsters)
    if (Near(monsters, m, [](eng::Vec2 d) { return std::hypot(d.x, d.y) < kBlastReach; }) >=
        kClusterSize)
      return ItemUse{tags::kBombbtb, m};
  return std::nullopt;
}

// Only height matters, since x is dropped from the test and the strike is aimed at x = 0. With
// monsters at heights 1.0, 1.3 and 1.4, the first already has all three within 0.45, so the drop
// is at 1.0.
std::optional<ItemUse> LightingUse(const eng::Engine& engine,
                                   const std::vector<eng::Vec2>& monsters) {
  if (!Ready(engine, tags::kLightingbtb, UIManager::countLighting)) return std::nullopt;
  for (eng::Vec2 m : monsters)
    if (Near(monsters, m, [](eng::Vec2 d) { return std::fabs(d.y) < kBandReach; }) >= kClusterSize)
      return ItemUse{tags::kLightingbtb, {0, m.y}};
  return std::nullopt;
}

// Just under the lowest of a crowd near the bottom: the whole crowd stands above the meat line.
std::optional<ItemUse> MeatUse(const eng::Engine& engine, const std::vector<eng::Vec2>& monsters) {
  if (!Ready(engine, tags::kMeatbtb, UIManager::countMeat)) return std::nullopt;
  const eng::Vec2* lowest = nullptr;
  int crowd = 0;
  for (const eng::Vec2& m : monsters) {
    if (m.y >= kCrowdBelow) continue;
    ++crowd;
    if (!lowest || m.y < lowest->y) lowest = &m;
  }
  // A crowd of at least one also guarantees that `lowest` is set for the line below.
  if (crowd < kCrowdSize) return std::nullopt;
  // A lowest monster at -2 gives a drop at -2.3; one at -4.5 would give -4.8, which is raised to
  // -4.6.
  return ItemUse{tags::kMeatbtb, {lowest->x, std::max(lowest->y - kMeatUnderCrowd, kLowestDrop)}};
}

}  // namespace

bool PickupCounts(const eng::Engine& engine, std::string_view tag) {
  const std::string& scene = engine.activeSceneName();
  if (tag == tags::kTime) return scene == scenes::kTimeMode;
  return scene != scenes::kLevel;
}

// Needs a main camera, as does WorldOf; a player's frame must check for one first.
eng::Vec2 ScreenOf(const eng::Engine& engine, eng::Vec2 world) {
  const eng::Vec3 s = engine.MainCamera()->WorldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}

eng::Vec2 WorldOf(const eng::Engine& engine, eng::Vec2 screen) {
  return engine.MainCamera()->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
}

bool OverPlayButton(const eng::Engine& engine, eng::Vec2 world) {
  const UIStoryManager* story = UIStoryManager::_instance.get();
  const AdsManager* ads = AdsManager::_instance.get();
  // Widget rectangles are tested in canvas units, so the world point goes through screen pixels
  // first.
  const eng::Vec2 at = eng::ScreenToCanvas(ScreenOf(engine, world), engine.device().ScreenSize());
  // Either manager may be absent; its null entry is skipped below.
  for (const eng::GameObject* button :
       {story ? story->pauseButton.get() : nullptr, ads ? ads->hintBtn.get() : nullptr}) {
    const auto* rect = button && button->ActiveInHierarchy()
                           ? button->GetComponent<eng::RectTransform>()
                           : nullptr;
    if (rect && eng::TouchedAt(*rect, at)) return true;
  }
  return false;
}

std::vector<eng::Vec2> MonstersInView(const eng::Engine& engine) {
  std::vector<eng::Vec2> out;
  for (const MonsterKind& kind : MonsterKinds())
    if (kind.aimedAt)
      engine.ForEachWithTag(kind.tag, [&out](const eng::GameObject& m) {
        if (!m.removing() && m.position().y < kVisibleTop && m.position().y > kVisibleBottom)
          out.push_back(m.position().xy());
      });
  return out;
}

// Every kind other than 0 and 1 falls through to meat.
std::optional<ItemUse> BestUseOf(const eng::Engine& engine, int kind,
                                 const std::vector<eng::Vec2>& monsters) {
  if (kind == 0) return BombUse(engine, monsters);
  if (kind == 1) return LightingUse(engine, monsters);
  return MeatUse(engine, monsters);
}

eng::Vec2 WidgetOnScreen(const eng::Engine& engine, const eng::GameObject& widget) {
  const eng::Vec2 at = eng::ShownRect(*widget.GetComponent<eng::RectTransform>()).center();
  return eng::CanvasToScreen(at, engine.device().ScreenSize());
}

// The tagged button must exist; it does for a use just returned by BestUseOf, as Ready found it.
eng::Vec2 ButtonOnScreen(const eng::Engine& engine, std::string_view button) {
  return WidgetOnScreen(engine, *engine.FindWithTag(button));
}

}  // namespace app
