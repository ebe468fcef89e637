#include "common/human_player.h"

#include <algorithm>
#include <cmath>

#include "common/autoplayer.h"
#include "common/field_view.h"
#include "core/play_state.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "play/check_heart.h"
#include "play/monster_kinds.h"

namespace app {
namespace {

constexpr float kFps = 60;
constexpr float kHeightNoise = 0.15f;  // world units: which of two monsters is lower
constexpr float kLead = 0.8f;          // the share of a target's motion the hand leads
constexpr float kMonsterWidth = 1.2f;  // the body and the probes' reach on each side
constexpr float kHugeWidth = 1.6f;
constexpr float kButtonWidth = 0.9f;
// Fitts' law: the time a hand takes to reach a target of a width at a distance.
constexpr float kReachBase = 0.1f;
constexpr float kReachPerBit = 0.15f;
// A child this near the target (plus the tap's own spread) makes a tap there a risk.
constexpr float kChildClearance = 0.55f;
constexpr float kClearancePerSpread = 1.5f;
constexpr float kAwayFromChild = 0.25f;  // on the last heart, a tap by a child aims away from it
constexpr float kPassing = -3.9f;        // a monster this low is about to get through
constexpr float kReadSeconds = 1;        // a story dialog is read before its button is tapped
constexpr float kHoldRetrySeconds = 0.3f;
// A crisis: so many monsters low on the field (one fewer once a heart is lost).
constexpr float kCrisisBelow = -1.5f;
constexpr int kCrisisCrowd = 4;
constexpr int kItemLookFrames = 15;
constexpr eng::Vec2 kTapRest{0, -3};
constexpr eng::Vec2 kHoldRest{1.5f, -3.5f};

std::int64_t Frames(float seconds) {
  return std::llround(seconds * kFps);
}

float Length(eng::Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

HumanPlayer::HumanPlayer(const HumanProfile& profile, std::uint64_t seed)
    : profile_(profile), random_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
  tap_.id = 0;
  tap_.rest = kTapRest;
  hold_.id = 1;
  hold_.rest = kHoldRest;
}

void HumanPlayer::Play(eng::Engine& engine) {
  if (!engine.MainCamera()) return;
  ++frame_;
  const eng::GameObject* background = engine.FindWithTag(tags::kBGCanvas);
  const std::uint64_t round = background ? background->id().serial : 0;
  if (round != round_) {
    round_ = round;
    StartRound(engine);
  }
  if (CloseDialog(engine)) return;
  // Under a dialog a tap would press its buttons, not smash: the fingers lift and wait for play.
  if (play_state::Of(background) != play_state::kPlaying) {
    LiftAll(engine.input());
    return;
  }
  const eng::Vec2 screen = engine.device().ScreenSize();
  screenWidth_ = WorldOf(engine, {screen.x, 0}).x - WorldOf(engine, {0, 0}).x;
  Look(engine);
  if (profile_.fingers > 1) Advance(engine, hold_);
  Advance(engine, tap_);
}

void HumanPlayer::StartRound(eng::Engine& engine) {
  LiftAll(engine.input());
  seen_.clear();
  itemsUsed_ = 0;
  dialogAt_ = -1;
}

bool HumanPlayer::CloseDialog(eng::Engine& engine) {
  eng::Input& input = engine.input();
  if (closing_) {
    input.FingerUp(tap_.id, closingAt_);
    closing_ = false;
    return true;
  }
  const eng::Button* ok = HoldingDialogButton(engine);
  if (!ok) {
    dialogAt_ = -1;
    return false;
  }
  LiftAll(input);
  if (dialogAt_ < 0) dialogAt_ = frame_ + Frames(kReadSeconds);
  if (frame_ < dialogAt_) return true;
  closingAt_ = WidgetOnScreen(engine, ok->gameObject());
  input.FingerDown(tap_.id, closingAt_);
  closing_ = true;
  dialogAt_ = -1;
  return true;
}

void HumanPlayer::LiftAll(eng::Input& input) {
  for (Finger* f : {&tap_, &hold_}) {
    const bool down = f->step == Finger::Step::Tapped || f->step == Finger::Step::Holding ||
                      f->step == Finger::Step::Dragging;
    if (down) input.FingerUp(f->id, f->drag && f->moved ? f->dropAt : f->aim);
    f->step = Finger::Step::Free;
    f->held.reset();
  }
}

// What is in view now; each newcomer is noticed a reaction time after it came into view.
void HumanPlayer::Look(eng::Engine& engine) {
  std::vector<Seen> now;
  auto visit = [&](eng::GameObject& o, bool child, bool huge) {
    if (o.removing()) return;
    const eng::Vec2 at = o.position().xy();
    if (at.y >= kVisibleTop || at.y <= kVisibleBottom) return;
    const auto it = std::find_if(seen_.begin(), seen_.end(),
                                 [&](const Seen& s) { return s.object.id() == o.id(); });
    if (it == seen_.end()) {
      const float reaction = random_.Range(profile_.reactionLeast, profile_.reactionMost);
      now.push_back({&o, frame_ + Frames(reaction), at, {0, 0}, child, huge});
      return;
    }
    Seen s = *it;
    s.velocity = (at - s.at) * kFps;
    s.at = at;
    now.push_back(s);
  };
  for (const MonsterKind& kind : MonsterKinds())
    if (kind.aimedAt)
      engine.ForEachWithTag(kind.tag, [&](eng::GameObject& o) { visit(o, false, false); });
  for (std::string_view tag : {tags::kTime, tags::kBrain})
    if (PickupCounts(engine, tag))
      engine.ForEachWithTag(tag, [&](eng::GameObject& o) { visit(o, false, false); });
  engine.ForEachWithTag(tags::kHuge, [&](eng::GameObject& o) { visit(o, false, true); });
  engine.ForEachWithTag(tags::kChild, [&](eng::GameObject& o) { visit(o, true, false); });
  seen_ = std::move(now);
}

void HumanPlayer::Advance(eng::Engine& engine, Finger& finger) {
  eng::Input& input = engine.input();
  switch (finger.step) {
    case Finger::Step::Free:
      if (frame_ < finger.until) return;
      if (&finger == &hold_) return PlanHold(engine, finger);
      if (!PlanItem(engine, finger)) PlanTap(engine, finger, profile_.fingers == 1);
      return;
    case Finger::Step::Reaching:
      if (frame_ >= finger.until) Land(engine, finger);
      return;
    case Finger::Step::Tapped:
      input.FingerUp(finger.id, ScreenOf(engine, finger.aim));
      finger.rest = finger.aim;
      finger.step = Finger::Step::Free;
      return;
    case Finger::Step::Holding: {
      const eng::GameObject* huge = finger.held.get();
      const eng::Collider* under = engine.OverlapPoint(finger.aim);
      if (huge && !huge->removing() && under && &under->gameObject() == huge) return;
      input.FingerUp(finger.id, ScreenOf(engine, finger.aim));  // gone, or slipped off it
      finger.rest = finger.aim;
      finger.step = Finger::Step::Free;
      finger.held.reset();
      if (huge && !huge->removing()) finger.until = frame_ + Frames(kHoldRetrySeconds);
      return;
    }
    case Finger::Step::Dragging:
      if (frame_ < finger.until) return;
      if (!finger.moved) {
        input.FingerMove(finger.id, ScreenOf(engine, finger.dropAt));
        finger.moved = true;
        return;
      }
      input.FingerUp(finger.id, ScreenOf(engine, finger.dropAt));
      finger.rest = finger.dropAt;
      finger.step = Finger::Step::Free;
      finger.drag = false;
      return;
  }
}

void HumanPlayer::Land(eng::Engine& engine, Finger& finger) {
  // A person sees the pause button under the finger and holds back.
  if (!finger.drag && OverPlayButton(engine, finger.aim)) {
    finger.step = Finger::Step::Free;
    return;
  }
  engine.input().FingerDown(finger.id, ScreenOf(engine, finger.aim));
  if (finger.drag) {
    finger.step = Finger::Step::Dragging;
    finger.moved = false;
    finger.until = frame_ + Frames(ReachSeconds(finger.aim, finger.dropAt, kButtonWidth));
    ++itemsUsed_;
  } else {
    finger.step = finger.hold ? Finger::Step::Holding : Finger::Step::Tapped;
  }
}

// The lowest noticed target, as judged, that is safe to tap; on the last heart one about to get
// through is tapped even beside a child, on its far side.
void HumanPlayer::PlanTap(eng::Engine& engine, Finger& finger, bool may_hold) {
  struct Pick {
    const Seen* seen;
    float judged;
  };
  std::vector<Pick> picks;
  for (const Seen& s : seen_)
    if (Noticed(s) && !s.child && (!s.huge || may_hold) && !OverPlayButton(engine, s.at))
      picks.push_back({&s, s.at.y + Gauss() * kHeightNoise});
  if (picks.empty()) return;
  std::stable_sort(picks.begin(), picks.end(),
                   [](const Pick& a, const Pick& b) { return a.judged < b.judged; });
  const bool careless = random_.Range(0.0f, 1.0f) < profile_.carelessShare;
  const float clearance = kChildClearance + kClearancePerSpread * Spread();
  for (const Pick& pick : picks) {
    const float width = pick.seen->huge ? kHugeWidth : kMonsterWidth;
    const std::int64_t land =
        std::max(frame_ + Frames(ReachSeconds(finger.rest, pick.seen->at, width)), nextTapAt_);
    const float seconds = static_cast<float>(land - frame_) / kFps;
    eng::Vec2 aim = Ahead(*pick.seen, seconds);
    if (const Seen* child = careless ? nullptr : ChildNear(aim, seconds, clearance)) {
      if (HeartToSpare(engine) || aim.y > kPassing) continue;
      const eng::Vec2 away = aim - Ahead(*child, seconds);
      const float d = std::max(Length(away), 0.01f);
      aim = aim + away * (kAwayFromChild / d);
    }
    const float spread =
        random_.Range(0.0f, 1.0f) < profile_.wideTapShare ? 2 * Spread() : Spread();
    aim = aim + eng::Vec2{Gauss() * spread, Gauss() * spread};
    finger.hold = pick.seen->huge;
    finger.held = pick.seen->object;
    finger.drag = false;
    finger.aim = aim;
    finger.until = land;
    finger.step = Finger::Step::Reaching;
    if (!finger.hold) nextTapAt_ = land + Frames(1 / profile_.tapsPerSecond);
    return;
  }
}

// The second finger goes to a noticed huge boss and rests on it.
void HumanPlayer::PlanHold(eng::Engine& engine, Finger& finger) {
  const float clearance = kChildClearance + kClearancePerSpread * Spread();
  for (const Seen& s : seen_) {
    if (!s.huge || !Noticed(s)) continue;
    const float seconds = ReachSeconds(finger.rest, s.at, kHugeWidth);
    eng::Vec2 aim = Ahead(s, seconds);
    if (ChildNear(aim, seconds, clearance) || OverPlayButton(engine, aim)) continue;
    aim = aim + eng::Vec2{Gauss() * Spread(), Gauss() * Spread()};
    finger.hold = true;
    finger.held = s.object;
    finger.drag = false;
    finger.aim = aim;
    finger.until = frame_ + Frames(seconds);
    finger.step = Finger::Step::Reaching;
    return;
  }
}

// In a crisis, while the round's budget lasts: the item that does most good now.
bool HumanPlayer::PlanItem(eng::Engine& engine, Finger& finger) {
  if (itemsUsed_ >= profile_.itemBudget || frame_ < nextItemLook_) return false;
  nextItemLook_ = frame_ + kItemLookFrames;
  std::vector<eng::Vec2> monsters;
  int low = 0;
  for (const Seen& s : seen_) {
    if (!Noticed(s) || s.child || s.huge) continue;
    monsters.push_back(s.at);
    low += s.at.y < kCrisisBelow ? 1 : 0;
  }
  const int crowd = kCrisisCrowd - (CheckHeart::myheart > 0 ? 1 : 0);
  if (low < crowd) return false;
  std::optional<ItemUse> use;
  for (int kind = 0; kind < kItemKinds && !use; ++kind) use = BestUseOf(engine, kind, monsters);
  if (!use) return false;
  const eng::Vec2 press = WorldOf(engine, ButtonOnScreen(engine, use->button));
  if (ChildNear(press, 0, kChildClearance)) return false;  // the press is a touch of the field
  finger.drag = true;
  finger.hold = false;
  finger.dropAt = use->at + eng::Vec2{Gauss() * Spread(), Gauss() * Spread()};
  finger.aim = press;
  finger.until = frame_ + Frames(ReachSeconds(finger.rest, press, kButtonWidth));
  finger.step = Finger::Step::Reaching;
  return true;
}

const HumanPlayer::Seen* HumanPlayer::ChildNear(eng::Vec2 at, float seconds, float reach) const {
  const Seen* nearest = nullptr;
  float best = reach;
  for (const Seen& s : seen_) {
    if (!s.child || !Noticed(s)) continue;
    const float d = Length(Ahead(s, seconds) - at);
    if (d < best) {
      best = d;
      nearest = &s;
    }
  }
  return nearest;
}

// A monster let through costs a heart in the level and survival modes; the last one is kept.
bool HumanPlayer::HeartToSpare(const eng::Engine& engine) const {
  return engine.activeSceneName() == scenes::kTimeMode || CheckHeart::myheart < 2;
}

float HumanPlayer::Spread() const {
  return profile_.aimError * screenWidth_;
}

// Near-Gaussian with spread 1: a sum of four uniform draws, the same on every platform.
float HumanPlayer::Gauss() {
  float sum = 0;
  for (int i = 0; i < 4; ++i) sum += random_.Range(0.0f, 1.0f);
  return (sum - 2) * 1.7320508f;
}

float HumanPlayer::ReachSeconds(eng::Vec2 from, eng::Vec2 to, float width) const {
  return kReachBase + kReachPerBit * std::log2(1 + Length(to - from) / width);
}

eng::Vec2 HumanPlayer::Ahead(const Seen& s, float seconds) const {
  return s.at + s.velocity * (seconds * kLead);
}

}  // namespace app
