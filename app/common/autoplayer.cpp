#include "common/autoplayer.h"

#include <string_view>

#include "core/play_state.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "play/check_multi_touch.h"

namespace app {
namespace {

constexpr float kVisibleTop = 4.6f;  // a little below the top edge, where monsters are in view
constexpr std::string_view kSmashable[] = {tags::kZombie, tags::kDog,         tags::kCapYellow,
                                           tags::kGhosts, tags::kMotherChild, tags::kChildZombie};

// The pickups a touch counts in this scene: the clock's seconds in time rush, brains outside the
// level mode.
bool PickupCounts(const eng::Engine& engine, std::string_view tag) {
  const std::string& scene = engine.activeSceneName();
  if (tag == tags::kTime) return scene == scenes::kTimeMode;
  return scene != scenes::kLevel;
}

eng::Vec2 ScreenOf(const eng::Engine& engine, const eng::GameObject& o) {
  const eng::Vec3 s = engine.MainCamera()->WorldToScreenPoint(o.position());
  return {s.x, s.y};
}

// Whether a tap on `target` could land on a child: the touch handler probes four points around
// the touch, and the first one that finds something decides.
bool RisksAChild(eng::Engine& engine, const eng::GameObject& target) {
  const eng::GameObject* handler = engine.FindWithTag(tags::kMultiTouch);
  const auto* touch = handler ? handler->GetComponent<CheckMultiTouch>() : nullptr;
  const float d = touch ? touch->offset : 0;
  const eng::Vec3 p = target.position();
  for (eng::Vec2 probe :
       {eng::Vec2{p.x + d, p.y}, {p.x - d, p.y}, {p.x, p.y + d}, {p.x, p.y - d}}) {
    const eng::Collider* hit = engine.OverlapPoint(probe);
    if (hit && hit->gameObject().CompareTag(tags::kChild)) return true;
  }
  return false;
}

// The lowest visible monster of the kind (or `best`, if lower) that a touch on it cannot
// take for a child.
eng::GameObject* Lowest(eng::Engine& engine, std::string_view tag, eng::GameObject* best) {
  for (eng::GameObject* m : engine.FindAllWithTag(tag))
    if (!m->removing() && m->position().y < kVisibleTop &&
        (!best || m->position().y < best->position().y) && !RisksAChild(engine, *m))
      best = m;
  return best;
}

}  // namespace

void Autoplayer::Play(eng::Engine& engine) {
  if (!engine.MainCamera()) return;
  // Under a dialog a tap would press its buttons, not smash: the fingers lift and wait for play.
  if (play_state::Of(engine.FindWithTag(tags::kBGCanvas)) != play_state::kPlaying) {
    LiftAll(engine.input());
    return;
  }
  Hold(engine);
  Tap(engine);
}

void Autoplayer::LiftAll(eng::Input& input) {
  if (tapping_) input.FingerUp(kTapFinger, tapped_at_);
  if (held_.id().serial != 0) input.FingerUp(kHoldFinger, held_at_);
  tapping_ = false;
  held_.reset();
}

void Autoplayer::Tap(eng::Engine& engine) {
  eng::Input& input = engine.input();
  if (tapping_) {
    input.FingerUp(kTapFinger, tapped_at_);
    tapping_ = false;
  }
  if (++frames_ < framesBetweenTaps_) return;
  eng::GameObject* target = nullptr;
  for (std::string_view tag : kSmashable) target = Lowest(engine, tag, target);
  for (std::string_view tag : {tags::kTime, tags::kBrain})
    if (PickupCounts(engine, tag)) target = Lowest(engine, tag, target);
  if (!target) return;
  frames_ = 0;
  tapped_at_ = ScreenOf(engine, *target);
  input.FingerDown(kTapFinger, tapped_at_);
  tapping_ = true;
}

// The finger stays down where it landed, so the touch rests and the boss stands still.
void Autoplayer::Hold(eng::Engine& engine) {
  eng::Input& input = engine.input();
  if (held_ && !held_->removing()) return;
  if (held_.id().serial != 0) {
    input.FingerUp(kHoldFinger, held_at_);
    held_.reset();
  }
  if (eng::GameObject* huge = Lowest(engine, tags::kHuge, nullptr)) {
    held_ = huge;
    held_at_ = ScreenOf(engine, *huge);
    input.FingerDown(kHoldFinger, held_at_);
  }
}

}  // namespace app
