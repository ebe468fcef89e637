/*
 * Queues finger events as they arrive and turns them into the touches of each frame. An event's
 * position is bounded and rounded before it is queued on its finger, and the tap hears that same
 * position at once. BeginFrame then takes one visible step from each queue; later events wait for
 * the next frame.
 */
#include "platform/input.h"

#include <algorithm>
#include <cmath>

namespace eng {

// The not-a-number test comes first because clamping does not bound such a value. 1e6 * 16 is
// below 2^24, so a float holds each step exactly; 10.04 becomes 161 / 16 = 10.0625.
std::optional<Vec2> Input::Held(Vec2 p) {
  if (std::isnan(p.x) || std::isnan(p.y)) return std::nullopt;
  auto held = [](float v) {
    return std::round(std::clamp(v, -kFarthest, kFarthest) * kSteps) / kSteps;
  };
  return Vec2{held(p.x), held(p.y)};
}

void Input::PressBack() {
  back_queued_ = true;
  if (tap_) tap_->Heard(InputTap::Event::Back, 0, {});
}

Input::Finger* Input::Find(int finger) {
  for (auto& f : fingers_)
    if (f.id == finger) return &f;
  return nullptr;
}

Input::Finger& Input::FindOrAdd(int finger) {
  if (Finger* f = Find(finger)) return *f;
  Finger added;
  added.id = finger;
  fingers_.push_back(std::move(added));
  return fingers_.back();
}

// With multi-touch off, a second finger is ignored while another one is on the screen.
bool Input::Accepts(int finger) const {
  if (multi_touch_) return true;
  return std::none_of(fingers_.begin(), fingers_.end(), [finger](const Finger& f) {
    // A lifted finger still counts until its queue is empty, so another cannot begin before the
    // first is seen to end.
    return f.id != finger && (f.down || !f.pending.empty());
  });
}

void Input::FingerDown(int finger, Vec2 position) {
  const std::optional<Vec2> at = Held(position);
  if (!at || !Accepts(finger)) return;
  FindOrAdd(finger).pending.push_back({EventKind::Down, *at});
  if (tap_) tap_->Heard(InputTap::Event::Down, finger, *at);
}

void Input::FingerMove(int finger, Vec2 position) {
  const std::optional<Vec2> at = Held(position);
  Finger* f = Find(finger);
  // A finger whose press was refused has no entry, so its moves are dropped too.
  if (!f || !at) return;
  f->pending.push_back({EventKind::Move, *at});
  if (tap_) tap_->Heard(InputTap::Event::Move, finger, *at);
}

void Input::FingerUp(int finger, Vec2 position) {
  Finger* f = Find(finger);
  if (!f) return;
  const Vec2 last = f->pending.empty() ? f->position : f->pending.back().position;
  const Vec2 at = Held(position).value_or(last);
  f->pending.push_back({EventKind::Up, at});
  if (tap_) tap_->Heard(InputTap::Event::Up, finger, at);
}

void Input::BeginFrame() {
  // A press made while the key is held is lost, not saved for later.
  back_pressed_ = back_queued_ && back_holds_ == 0;
  back_queued_ = false;
  touches_.clear();
  // Down, Move, Move, Up queued between two frames come out as Began, then Moved at the second
  // move's position, then Ended, over three frames.
  for (auto& f : fingers_) {
    Touch touch{f.id, f.position, {}, TouchPhase::Stationary};
    if (!f.pending.empty() && f.pending.front().kind == EventKind::Down) {
      touch.phase = TouchPhase::Began;
      touch.position = f.pending.front().position;
      f.pending.pop_front();
      f.down = true;
      f.position = touch.position;  // a touch that begins has not moved yet
    } else if (!f.pending.empty() && f.pending.front().kind == EventKind::Up) {
      touch.phase = TouchPhase::Ended;
      touch.position = f.pending.front().position;
      f.pending.pop_front();
      f.down = false;
    } else if (!f.pending.empty()) {
      // All moves up to the next press or lift are one step of the finger.
      while (!f.pending.empty() && f.pending.front().kind == EventKind::Move) {
        touch.position = f.pending.front().position;
        f.pending.pop_front();
      }
      touch.phase = TouchPhase::Moved;
    } else if (!f.down) {
      continue;
    }
    touch.deltaPosition = touch.position - f.position;
    f.position = touch.position;
    touches_.push_back(touch);
  }
  // A finger pressed again before its lift was shown still has events queued, so it stays.
  std::erase_if(fingers_, [](const Finger& f) { return !f.down && f.pending.empty(); });
}

}  // namespace eng
