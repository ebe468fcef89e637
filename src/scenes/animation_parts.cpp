/*
 * Fills the engine's animation structs field by field, so that a controller can be written as
 * nested calls; strings and key lists arrive by value and are moved into place. The names are
 * taken as given: nothing here checks that a transition's ends or a state's `next` exist in the
 * controller that receives them.
 */
#include "scenes/animation_parts.h"

#include <utility>

namespace anims {

eng::AnimationState State(std::string name, float length, bool loop,
                          std::vector<eng::AnimationKey> keys, std::string next) {
  eng::AnimationState state;
  state.name = std::move(name);
  state.length = length;
  state.loop = loop;
  state.keys = std::move(keys);
  state.next = std::move(next);
  return state;
}

eng::AnimationState Showing(std::string sprite, eng::AnimationState state) {
  state.sprite = std::move(sprite);
  return state;
}

eng::AnimationTransition When(std::string from, std::string to, std::string parameter,
                              eng::AnimationTransition::When when) {
  eng::AnimationTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.parameter = std::move(parameter);
  t.when = when;
  return t;
}

std::shared_ptr<eng::AnimationController> OneState(std::string name, eng::AnimationState state) {
  auto c = std::make_shared<eng::AnimationController>();
  c->name = std::move(name);
  c->states = {std::move(state)};
  return c;
}

}  // namespace anims
