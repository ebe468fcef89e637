#include "scenes/animations.h"

#include <memory>

#include "platform/engine.h"

namespace anims {
namespace {

eng::AnimationState State(std::string name, float length, bool loop) {
  eng::AnimationState state;
  state.name = std::move(name);
  state.length = length;
  state.loop = loop;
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

std::shared_ptr<eng::AnimationController> Zombie() {
  auto c = std::make_shared<eng::AnimationController>();
  c->name = "zombie";
  c->bools = {"isLeft"};
  c->states = {State("Walk", 0.6f, true), State("WalkSide", 0.6f, true)};
  using eng::AnimationTransition;
  c->transitions = {When("Walk", "WalkSide", "isLeft", AnimationTransition::When::BoolTrue),
                    When("WalkSide", "Walk", "isLeft", AnimationTransition::When::BoolFalse)};
  return c;
}

// Grows in, stays a moment, fades, and hides its object.
std::shared_ptr<eng::AnimationController> ComboBadge() {
  auto c = std::make_shared<eng::AnimationController>();
  c->name = "combo_badge";
  eng::AnimationState pop = State("Pop", 0.8f, false);
  pop.keys = {{0, 0.3f, 1}, {0.12f, 1.25f, 1}, {0.25f, 1, 1}, {0.6f, 1, 1}, {0.8f, 1, 0}};
  pop.events = {{0.8f, "Hide"}};
  c->states = {pop};
  return c;
}

}  // namespace

void Register(eng::Engine& engine) {
  engine.RegisterController(std::string(kZombie), Zombie());
  engine.RegisterController(std::string(kComboBadge), ComboBadge());
}

}  // namespace anims
