/*
 * Passes a component's requests on to its engine and looks up its named actions, which are kept in
 * the order they were registered.
 */
#include "platform/component.h"

#include "platform/engine.h"

namespace eng {

Engine& Component::engine() const {
  return owner_->engine();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the engine is told, so that code running from there already sees the new state.
  enabled_ = enabled;
  engine().drawList().ContentChanged(*owner_);
  engine().ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_->ActiveInHierarchy();
}

void Component::StartRoutine(Routine routine) {
  Engine& e = engine();
  e.scheduler().Start(*this, std::move(routine), e.time());
}

void Component::Invoke(std::string action, float delay) {
  Engine& e = engine();
  e.scheduler().Invoke(*this, std::move(action), delay, e.time());
}

bool Component::CallAction(std::string_view action, const ActionArgs& args) {
  // The first action registered under a name wins; a later one with the same name is not reached.
  for (auto& [name, call] : actions_) {
    if (name != action) continue;
    call(args);
    return true;
  }
  return false;
}

bool Component::HasAction(std::string_view action) const {
  for (const auto& entry : actions_)
    if (entry.first == action) return true;
  return false;
}

}  // namespace eng
