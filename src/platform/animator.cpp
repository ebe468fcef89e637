/*
 * Runs an animation state machine. Callers set named parameters; `OnFrame` then takes at most one
 * transition, advances the state's time and fires the events it passed, while the look is worked
 * out from that time on request. State changes go through `Enter`, which restarts the clock and
 * makes the transitions be checked again. Event actions may change the state or remove the object,
 * so the code checks for both after firing.
 */
#include "platform/animator.h"

#include <algorithm>
#include <utility>

#include "platform/drawn_field.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace eng {

const std::string Animator::kNone;

bool Animator::Known(const std::vector<std::string>& names, const std::string& name) const {
  if (controller && std::find(names.begin(), names.end(), name) != names.end()) return true;
  Log::Warning("animator on \"" + gameObject().name() + "\" has no parameter \"" + name + "\"");
  return false;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (Known(controller ? controller->bools : std::vector<std::string>{}, name)) {
    bools_[name] = value;
    settled_ = false;
  }
}

// An unknown name reads as false, with no warning and no new entry.
bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
  if (Known(controller ? controller->triggers : std::vector<std::string>{}, name)) {
    triggers_[name] = true;
    settled_ = false;
  }
}

void Animator::ResetTrigger(const std::string& name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) {
    it->second = false;
    settled_ = false;
  }
}

void Animator::Play(const std::string& state) {
  const AnimationState* found = controller ? controller->Find(state) : nullptr;
  if (!found) {
    Log::Warning("animator on \"" + gameObject().name() + "\" has no state \"" + state + "\"");
    return;
  }
  Enter(found);
}

const AnimationState* Animator::FirstState() const {
  return controller && !controller->states.empty() ? &controller->states.front() : nullptr;
}

// Switching on starts again from the first state with the parameters cleared, unless the state is
// to be kept and the controller is still the one that was playing.
void Animator::OnEnabled() {
  if (keepStateOnDisable && state_ && playing_ == controller) return;
  // Entries are set to false, not erased, because the resolved transitions hold pointers to these
  // values.
  for (auto& [name, value] : bools_) value = false;
  for (auto& [name, set] : triggers_) set = false;
  Enter(FirstState());
}

void Animator::Enter(const AnimationState* state) {
  playing_ = controller;
  state_ = state;
  sprite_name_ = state ? SpriteName(state->sprite) : SpriteName();
  time_ = 0;
  at_start_ = true;
  settled_ = false;
  ShowChanged();
}

void Animator::ShowChanged() const {
  if (gameObject().laidOut()) Redraw(*this);
}

// Before the first key and after the last the look is constant. With keys from 0.2 to 0.5, a step
// from 0.6 to 0.7 needs no redraw, but one from 0.1 to 0.3 does.
bool Animator::LooksMoveBetween(float a, float b) const {
  const auto& keys = state_->keys;
  if (keys.size() < 2 || a == b) return false;
  const float first = keys.front().time, last = keys.back().time;
  return !((a <= first && b <= first) || (a >= last && b >= last));
}

// Turns names into pointers once per controller, so a pass compares no strings. It has to run
// again when the controller is swapped.
void Animator::Resolve() {
  settled_ = false;
  resolved_.clear();
  resolved_for_ = controller.get();
  if (!controller) return;
  for (const auto& t : controller->transitions) {
    Resolved r;
    r.from = t.from.empty() ? nullptr : controller->Find(t.from);
    // A null `from` means "any state", so a named state that does not exist needs its own mark or
    // it would match everywhere.
    r.from_missing = !t.from.empty() && !r.from;
    r.to = controller->Find(t.to);
    r.when = t.when;
    r.flag = t.when == AnimationTransition::When::Trigger ? &triggers_[t.parameter]
                                                          : &bools_[t.parameter];
    resolved_.push_back(r);
  }
}

// What a pass decides follows from the state and the parameters alone: once a pass has taken
// nothing, the next ones are skipped until one of them changes.
bool Animator::TakeTransition() {
  if (resolved_for_ != controller.get()) Resolve();
  if (settled_) return false;
  bool used_trigger = false;
  for (const Resolved& t : resolved_) {
    if (t.from_missing || (t.from && t.from != state_)) continue;
    // Skipped before the trigger is read, so a trigger leading to the current state stays set.
    if (t.to == state_) continue;
    bool go = false;
    switch (t.when) {
      case AnimationTransition::When::BoolTrue:
        go = *t.flag;
        break;
      case AnimationTransition::When::BoolFalse:
        go = !*t.flag;
        break;
      case AnimationTransition::When::Trigger:
        // Reading a trigger spends it, even if the target state turns out to be missing.
        go = std::exchange(*t.flag, false);
        used_trigger = used_trigger || go;
        break;
    }
    if (!go || !t.to) continue;
    Enter(t.to);
    return true;
  }
  // A trigger spent without a move has changed a parameter, so the next pass must look again.
  settled_ = !used_trigger;
  return false;
}

// Calls the events whose time lies in (from, to], or [from, to] when the state starts at `from`.
// False once an event has removed or switched off the animator.
bool Animator::FireEvents(float from, float to, bool from_start) {
  for (const auto& e : state_->events) {
    // The open lower end keeps an event from firing twice: one at 0.3 fires in the step 0.2 to 0.3
    // and not in the next. An event at time 0 needs `from_start`.
    bool due = (e.time > from || (from_start && e.time == from)) && e.time <= to;
    if (!due) continue;
    // The id is taken first because the action may destroy this animator; afterwards only a lookup
    // by id can tell.
    const ObjectId self = gameObject().id();
    if (!gameObject().SendAction(e.action, {.number = e.number}))
      Log::Warning("animation event \"" + e.action + "\" on \"" + gameObject().name() +
                   "\" has no receiver");
    if (ResolveObject(self) == nullptr || !IsActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::OnFrame() {
  if (controller != playing_) Enter(FirstState());  // given late, or swapped
  if (!state_) return;
  TakeTransition();
  const AnimationState* playing = state_;
  const float from = time_;
  const Time& clock = engine().time();
  float to = time_ + (unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
  const bool from_start = std::exchange(at_start_, false);
  // With length 1, a step from 0.9 to 1.15 fires the events up to 1, wraps to 0.15, then fires
  // those from 0 to 0.15. A step over several lengths does not repeat the events of the whole
  // loops between.
  if (playing->loop && playing->length > 0 && to >= playing->length) {
    if (!FireEvents(from, playing->length, from_start) || state_ != playing) return;
    while (to >= playing->length) to -= playing->length;
    // Stored before the second round of events, so that an action entering another state keeps its
    // fresh time of 0.
    time_ = to;
    if (playing->keys.size() > 1) ShowChanged();
    FireEvents(0, to, true);
    return;
  }
  time_ = std::min(to, playing->length);
  if (LooksMoveBetween(from, time_)) ShowChanged();
  if (!FireEvents(from, time_, from_start)) return;
  // Follows `next` only if no event has already moved the machine elsewhere.
  if (state_ == playing && !playing->loop && to >= playing->length && !playing->next.empty())
    if (const AnimationState* next = controller->Find(playing->next)) Enter(next);
}

// Blends linearly between neighbouring keys, which must be in time order, and holds the end keys
// outside their span. Scales 1 at time 0 and 1.5 at time 2 give 1.25 at time 1.
template <class F>
float Animator::Sample(F field, float none) const {
  if (!state_ || state_->keys.empty()) return none;
  const auto& keys = state_->keys;
  if (time_ <= keys.front().time) return field(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time_ > keys[i].time) continue;
    float span = keys[i].time - keys[i - 1].time;
    float t = span > 0 ? (time_ - keys[i - 1].time) / span : 1.0f;
    return field(keys[i - 1]) + (field(keys[i]) - field(keys[i - 1])) * t;
  }
  return field(keys.back());
}

float Animator::scale() const {
  return Sample([](const AnimationKey& k) { return k.scale; }, 1);
}

float Animator::alpha() const {
  return Sample([](const AnimationKey& k) { return k.alpha; }, 1);
}

Vec2 Animator::offset() const {
  return {Sample([](const AnimationKey& k) { return k.offset.x; }, 0),
          Sample([](const AnimationKey& k) { return k.offset.y; }, 0)};
}

}  // namespace eng
