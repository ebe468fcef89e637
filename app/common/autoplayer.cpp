#include "common/autoplayer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/play_state.h"
#include "core/tags.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/widgets.h"
#include "play/check_multi_touch.h"
#include "play/monster_kinds.h"
#include "ui/ui_story_manager.h"

namespace app {
namespace {

eng::Vec2 ScreenOfObject(const eng::Engine& engine, const eng::GameObject& o) {
  return ScreenOf(engine, o.position().xy());
}

}  // namespace

// Whether a touch at a point could land on a child: the touch handler probes four points
// around the touch, and the first one that finds something decides. A probe that no child's
// shape holds cannot find one, so the queries are made only near a child (most frames there
// is none).
class Autoplayer::ChildGuard {
 public:
  explicit ChildGuard(eng::Engine& engine) : engine_(engine) {
    engine.ForEachWithTag(tags::kChild, [this](const eng::GameObject& child) {
      for (const auto& c : child.components())
        if (c->Is<eng::Collider>()) shapes_.push_back(static_cast<const eng::Collider*>(c.get()));
    });
    if (shapes_.empty()) return;  // the probes' spread matters only near a child
    const eng::GameObject* handler = engine.FindWithTag(tags::kMultiTouch);
    const auto* touch = handler ? handler->GetComponent<CheckMultiTouch>() : nullptr;
    offset_ = touch ? touch->offset : 0;
  }

  bool Risks(eng::Vec2 p) const {
    const float d = offset_;
    const eng::Vec2 probes[] = {{p.x + d, p.y}, {p.x - d, p.y}, {p.x, p.y + d}, {p.x, p.y - d}};
    const bool near = std::any_of(shapes_.begin(), shapes_.end(), [&](const eng::Collider* c) {
      return std::any_of(std::begin(probes), std::end(probes),
                         [c](eng::Vec2 probe) { return c->Contains(probe); });
    });
    if (!near) return false;
    for (eng::Vec2 probe : probes) {
      const eng::Collider* hit = engine_.OverlapPoint(probe);
      if (hit && hit->gameObject().CompareTag(tags::kChild)) return true;
    }
    return false;
  }

 private:
  eng::Engine& engine_;
  float offset_ = 0;
  std::vector<const eng::Collider*> shapes_;
};

// The lowest visible monster of the kind (or `best`, if lower) that a touch on it cannot
// take for a child or a button of play.
eng::GameObject* Autoplayer::Lowest(eng::Engine& engine, std::string_view tag,
                                    eng::GameObject* best, const ChildGuard& children) {
  engine.ForEachWithTag(tag, [&](eng::GameObject& m) {
    if (!m.removing() && m.position().y < kVisibleTop &&
        (!best || m.position().y < best->position().y) && !children.Risks(m.position().xy()) &&
        !OverPlayButton(engine, m.position().xy()))
      best = &m;
  });
  return best;
}

namespace {

// A button whose click calls one of the handlers that let the monsters come.
bool LetsPlayOn(const eng::Button& button) {
  auto lets = [](const std::string& action) {
    return action == "ClickDilog" || action == "ClickDilogLucky" ||
           action == "ClickDilogMissions" || action == "ClickDilogRate";
  };
  return std::any_of(button.onClick.begin(), button.onClick.end(),
                     [&](const eng::ButtonCall& call) { return lets(call.action); });
}

eng::Button* ButtonUnder(const eng::GameObject& o) {
  if (auto* button = o.GetComponent<eng::Button>())
    if (button->IsActiveAndEnabled() && button->TakesPresses() && LetsPlayOn(*button))
      return button;
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (eng::Button* found = ButtonUnder(o.Child(i))) return found;
  return nullptr;
}

}  // namespace

eng::Button* HoldingDialogButton(const eng::Engine& /*engine*/) {
  const UIStoryManager* story = UIStoryManager::_instance.get();
  const eng::GameObject* dialog = story && !story->paused() ? story->holdingDialog() : nullptr;
  return dialog ? ButtonUnder(*dialog) : nullptr;
}

void Autoplayer::Play(eng::Engine& engine) {
  if (!engine.MainCamera()) return;
  if (CloseDialog(engine)) return;
  // Under a dialog a tap would press its buttons, not smash: the fingers lift and wait for play.
  if (play_state::Of(engine.FindWithTag(tags::kBGCanvas)) != play_state::kPlaying) {
    LiftAll(engine.input());
    return;
  }
  const ChildGuard children(engine);
  Hold(engine, children);
  Tap(engine, children);
  UseItem(engine, children);
}

void Autoplayer::LiftAll(eng::Input& input) {
  if (tapping_) input.FingerUp(kTapFinger, tapped_at_);
  if (held_.id().serial != 0) input.FingerUp(kHoldFinger, held_at_);
  if (item_step_ != 0) input.FingerUp(kItemFinger, drop_at_);
  tapping_ = false;
  held_.reset();
  item_step_ = 0;
}

bool Autoplayer::CloseDialog(eng::Engine& engine) {
  eng::Input& input = engine.input();
  if (closing_) {
    input.FingerUp(kTapFinger, closing_at_);
    closing_ = false;
    return true;
  }
  const eng::Button* ok = HoldingDialogButton(engine);
  if (!ok) return false;
  LiftAll(input);
  closing_at_ = WidgetOnScreen(engine, ok->gameObject());
  input.FingerDown(kTapFinger, closing_at_);
  closing_ = true;
  return true;
}

void Autoplayer::Tap(eng::Engine& engine, const ChildGuard& children) {
  eng::Input& input = engine.input();
  if (tapping_) {
    input.FingerUp(kTapFinger, tapped_at_);
    tapping_ = false;
  }
  if (++frames_ < framesBetweenTaps_) return;
  eng::GameObject* target = nullptr;
  for (const MonsterKind& kind : MonsterKinds())
    if (kind.aimedAt) target = Lowest(engine, kind.tag, target, children);
  for (std::string_view tag : {tags::kTime, tags::kBrain})
    if (PickupCounts(engine, tag)) target = Lowest(engine, tag, target, children);
  if (!target) return;
  frames_ = 0;
  tapped_at_ = ScreenOfObject(engine, *target);
  input.FingerDown(kTapFinger, tapped_at_);
  tapping_ = true;
}

// The finger stays down where it landed, so the touch rests and the boss stands still.
void Autoplayer::Hold(eng::Engine& engine, const ChildGuard& children) {
  eng::Input& input = engine.input();
  if (held_ && !held_->removing()) return;
  if (held_.id().serial != 0) {
    input.FingerUp(kHoldFinger, held_at_);
    held_.reset();
  }
  if (eng::GameObject* huge = Lowest(engine, tags::kHuge, nullptr, children)) {
    held_ = huge;
    held_at_ = ScreenOfObject(engine, *huge);
    input.FingerDown(kHoldFinger, held_at_);
  }
}

// The drag takes three frames: down on the button, across to the drop point, up.
void Autoplayer::UseItem(eng::Engine& engine, const ChildGuard& children) {
  eng::Input& input = engine.input();
  if (item_step_ == 1) {
    input.FingerMove(kItemFinger, drop_at_);
    item_step_ = 2;
    return;
  }
  if (item_step_ == 2) {
    input.FingerUp(kItemFinger, drop_at_);
    item_step_ = 0;
    return;
  }
  if (item_wait_ > 0) {
    --item_wait_;
    return;
  }
  item_wait_ = kFramesBetweenItemLooks;
  const std::optional<ItemUse> use = ChooseItem(engine);
  if (!use) return;
  const eng::Vec2 press = ButtonOnScreen(engine, use->button);
  const eng::Vec3 press_world = engine.MainCamera()->ScreenToWorldPoint({press.x, press.y, 0});
  if (children.Risks(press_world.xy())) return;  // the press is a touch of the field too
  input.FingerDown(kItemFinger, press);
  drop_at_ = ScreenOf(engine, use->at);
  item_step_ = 1;
  item_wait_ = kFramesBetweenItems;
}

// Each kind takes its turn first, so that a long run shows all three.
std::optional<ItemUse> Autoplayer::ChooseItem(eng::Engine& engine) {
  const std::vector<eng::Vec2> monsters = MonstersInView(engine);
  for (int k = 0; k < kItemKinds; ++k) {
    const int kind = (next_kind_ + k) % kItemKinds;
    const std::optional<ItemUse> use = BestUseOf(engine, kind, monsters);
    if (!use) continue;
    next_kind_ = (kind + 1) % kItemKinds;
    return use;
  }
  return std::nullopt;
}

}  // namespace app
