/*
 * Turns one finger's touches into a scroll offset and places the content by it. Each frame OnFrame
 * catches a finger that lands on the view, lets Follow and Lift handle it, and calls Settle only
 * while no finger is held; Apply then writes the offset to the content. The offset may pass the
 * ends during a drag, and Settle brings it back.
 */
#include "platform/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas_look.h"
#include "platform/engine.h"

namespace eng {
namespace {

constexpr float kRubber = 0.35f;      // how much of a drag past an end still moves the view
constexpr float kSettleRate = 14;     // how quickly a page or an end is reached, per second
constexpr float kGlideDecay = 0.08f;  // what is left of the glide speed after a second
constexpr float kFlickSpeed = 500;    // units a second that turn a page without dragging far
constexpr float kStopSpeed = 20;      // a glide slower than this stops
// Share of the newest frame's speed in the running average.
constexpr float kVelocitySmooth = 0.5f;

}  // namespace

ScrollRect::ScrollRect() {
  // Outside a drag page() is the page being turned to, so two quick presses turn two pages.
  RegisterAction("NextPage", [this] { ShowPage(page() + 1); });
  RegisterAction("PreviousPage", [this] { ShowPage(page() - 1); });
}

float ScrollRect::maxScroll() const {
  const auto* view = gameObject().GetComponent<RectTransform>();
  const RectTransform* inner = content.get();
  if (!view || !inner) return 0;
  const Vec2 outer = view->rectSize();
  const Vec2 size = inner->rectSize();
  // Content 1000 long in a view of 400 scrolls 600; content that fits gives 0.
  return std::max(0.0f, horizontal ? size.x - outer.x : size.y - outer.y);
}

int ScrollRect::pageCount() const {
  if (pageSize <= 0) return 1;
  // The 0.01 keeps rounding from adding a page: 600 over pages of 300 gives 3 pages, while 650
  // gives 4, the last one short.
  return 1 + static_cast<int>(std::ceil(maxScroll() / pageSize - 0.01f));
}

int ScrollRect::page() const {
  if (pageSize <= 0) return 0;
  if (finger_ < 0 || !dragging_) return targetPage_;
  return std::clamp(static_cast<int>(std::lround(scroll_ / pageSize)), 0, pageCount() - 1);
}

void ScrollRect::ShowPage(int page) {
  // Only the target changes here; Settle moves the view there over the next frames.
  targetPage_ = std::clamp(page, 0, pageCount() - 1);
  velocity_ = 0;
}

void ScrollRect::SetScroll(float scroll) {
  scroll_ = std::clamp(scroll, 0.0f, maxScroll());
  velocity_ = 0;
  if (pageSize > 0) targetPage_ = page();
  Apply();
}

void ScrollRect::OnEnabled() {
  finger_ = -1;
  dragging_ = false;
  velocity_ = 0;
}

void ScrollRect::OnFrame() {
  // Unscaled time keeps the view moving while the time scale is 0.
  const float dt = engine().time().unscaledDeltaTime();
  const Input& input = engine().input();
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& t = input.GetTouch(i);
    if (t.phase == TouchPhase::Began && finger_ < 0) {
      const Vec2 at = ScreenToCanvas(t.position, engine().device().ScreenSize());
      const auto* view = gameObject().GetComponent<RectTransform>();
      if (!view || !TouchedAt(*view, at)) continue;
      finger_ = t.fingerId;
      dragging_ = false;
      start_ = at;
      startScroll_ = scroll_;
      // Catching the view also stops a glide, and it holds still until the finger drags or lifts.
      velocity_ = 0;
    } else if (t.fingerId == finger_) {
      Follow(t, dt);
    }
  }
  if (finger_ < 0) Settle(dt);
  Apply();
}

void ScrollRect::Follow(const Touch& t, float dt) {
  if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return Lift();
  const float moved = Along(ScreenToCanvas(t.position, engine().device().ScreenSize()) - start_);
  if (!dragging_ && std::fabs(moved) > dragThreshold) {
    dragging_ = true;
    engine().buttons().Cancel(finger_);
  }
  if (!dragging_) return;
  const float before = scroll_;
  // Measured from where the drag began, not from the last frame, so the damping below does not
  // pile up: with an end at 600, a wanted 700 becomes 635.
  float wanted = startScroll_ - moved;
  const float top = maxScroll();
  if (wanted < 0) wanted *= kRubber;
  if (wanted > top) wanted = top + (wanted - top) * kRubber;
  scroll_ = wanted;
  if (dt > 0) velocity_ += ((scroll_ - before) / dt - velocity_) * kVelocitySmooth;
}

void ScrollRect::Lift() {
  finger_ = -1;
  if (!dragging_) return;
  dragging_ = false;
  // Free scrolling keeps its velocity for Settle to glide on.
  if (pageSize <= 0) return;
  const int from =
      std::clamp(static_cast<int>(std::lround(startScroll_ / pageSize)), 0, pageCount() - 1);
  int to = static_cast<int>(std::lround(scroll_ / pageSize));
  // With pages of 300, a drag from 300 let go at 390 rounds back to page 1, but at a speed of 600
  // it turns to page 2.
  if (to == from && std::fabs(velocity_) > kFlickSpeed) to += velocity_ > 0 ? 1 : -1;
  // One drag turns one page at most, however far it went.
  ShowPage(std::clamp(to, from - 1, from + 1));
}

// Free of the finger: glide on, come back inside the ends, or settle on the page.
void ScrollRect::Settle(float dt) {
  const float top = maxScroll();
  float goal;
  if (pageSize > 0) {
    // A short last page stops at the content's end.
    goal = std::min(static_cast<float>(targetPage_) * pageSize, top);
  } else {
    scroll_ += velocity_ * dt;
    // The power of dt makes the slowdown independent of the frame rate.
    velocity_ *= std::pow(kGlideDecay, dt);
    if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
    goal = std::clamp(scroll_, 0.0f, top);
    if (goal != scroll_) velocity_ = 0;
  }
  // At 0.02 s this covers 28% of the way left; the cap at 1 keeps a long frame from overshooting.
  scroll_ += (goal - scroll_) * std::min(1.0f, dt * kSettleRate);
  if (std::fabs(goal - scroll_) < 0.5f) scroll_ = goal;
}

void ScrollRect::Apply() {
  RectTransform* inner = content.get();
  if (!inner) return;
  // Scrolling on moves the content left or up, hence the opposite signs.
  inner->SetAnchoredPosition(horizontal ? Vec2{-scroll_, 0} : Vec2{0, scroll_});
}

}  // namespace eng
