#include "platform/animator.h"

#include <algorithm>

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
  if (Known(controller ? controller->bools : std::vector<std::string>{}, name)) bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
  if (Known(controller ? controller->triggers : std::vector<std::string>{}, name))
    triggers_.insert(name);
}

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

void Animator::OnEnabled() {
  bools_.clear();
  triggers_.clear();
  Enter(controller && !controller->states.empty() ? &controller->states.front() : nullptr);
}

void Animator::Enter(const AnimationState* state) {
  state_ = state;
  time_ = 0;
}

bool Animator::TakeTransition() {
  for (const auto& t : controller->transitions) {
    if (!t.from.empty() && t.from != state_->name) continue;
    if (t.to == state_->name) continue;
    bool go = false;
    switch (t.when) {
      case AnimationTransition::When::BoolTrue: go = GetBool(t.parameter); break;
      case AnimationTransition::When::BoolFalse: go = !GetBool(t.parameter); break;
      case AnimationTransition::When::Trigger: go = triggers_.erase(t.parameter) > 0; break;
    }
    if (!go) continue;
    if (const AnimationState* target = controller->Find(t.to)) {
      Enter(target);
      return true;
    }
  }
  return false;
}

// Calls the events whose time lies in (from, to]; an event at 0 fires on the first frame.
void Animator::FireEvents(float from, float to) {
  ObjectId self = gameObject().id();
  for (const auto& e : state_->events) {
    bool due = (e.time > from || (from == 0 && e.time == 0)) && e.time <= to;
    if (!due) continue;
    if (!gameObject().SendAction(e.action))
      Log::Warning("animation event \"" + e.action + "\" on \"" + gameObject().name() +
                   "\" has no receiver");
    if (ResolveObject(self) == nullptr || !IsActiveAndEnabled()) return;
  }
}

void Animator::OnFrame() {
  if (!state_) return;
  TakeTransition();
  const AnimationState* playing = state_;
  float from = time_;
  float to = time_ + engine().time().deltaTime();
  if (playing->loop && playing->length > 0 && to >= playing->length) {
    FireEvents(from, playing->length);
    if (state_ != playing) return;
    from = 0;
    while (to >= playing->length) to -= playing->length;
    time_ = to;
    FireEvents(0, to);
    return;
  }
  time_ = std::min(to, playing->length);
  FireEvents(from, time_);
  if (state_ == playing && !playing->loop && to >= playing->length && !playing->next.empty())
    if (const AnimationState* next = controller->Find(playing->next)) Enter(next);
}

template <class F>
float Animator::Sample(F field) const {
  if (!state_ || state_->keys.empty()) return 1.0f;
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
  return Sample([](const AnimationKey& k) { return k.scale; });
}

float Animator::alpha() const {
  return Sample([](const AnimationKey& k) { return k.alpha; });
}

}  // namespace eng
