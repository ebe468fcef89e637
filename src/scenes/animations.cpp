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

// Two looping states switched by one bool.
std::shared_ptr<eng::AnimationController> Switch(std::string name, std::string parameter,
                                                 std::string off, eng::AnimationState on) {
  auto c = std::make_shared<eng::AnimationController>();
  c->name = std::move(name);
  c->bools = {parameter};
  const std::string on_name = on.name;
  c->states = {State(off, 0.6f, true), std::move(on)};
  using eng::AnimationTransition;
  c->transitions = {When(off, on_name, parameter, AnimationTransition::When::BoolTrue),
                    When(on_name, off, parameter, AnimationTransition::When::BoolFalse)};
  return c;
}

// Underground the boss sinks out of sight; it grows back when it surfaces.
eng::AnimationState Burrowed() {
  eng::AnimationState s = State("Burrowed", 0.4f, false);
  s.keys = {{0, 1, 1}, {0.4f, 0.35f, 0.25f}};
  s.next = "Under";
  return s;
}

}  // namespace

std::shared_ptr<const eng::AnimationController> Huge(float hold_seconds) {
  eng::AnimationState hold = State("Hold", hold_seconds, false);
  hold.keys = {{0, 1, 1}, {hold_seconds, 0.9f, 1}};
  hold.events = {{hold_seconds, "WaitAnitionFinish"}};
  hold.next = "Held";
  auto c = Switch("huge", "isTouch", "Run", hold);
  c->states.push_back(State("Held", 1, true));
  c->transitions.push_back(When("Held", "Run", "isTouch", eng::AnimationTransition::When::BoolFalse));
  return c;
}

void Register(eng::Engine& engine) {
  engine.RegisterController(std::string(kZombie), Zombie());
  engine.RegisterController(std::string(kComboBadge), ComboBadge());
  engine.RegisterController(std::string(kDog), Switch("dog", "isCheo", "Run", State("RunSide", 0.5f, true)));
  auto burrower = Switch("burrower", "isBurrowed", "Walk", Burrowed());
  eng::AnimationState under = State("Under", 1, true);
  under.keys = {{0, 0.35f, 0.25f}};
  burrower->states.push_back(under);
  burrower->transitions.push_back(
      When("Under", "Walk", "isBurrowed", eng::AnimationTransition::When::BoolFalse));
  engine.RegisterController(std::string(kBurrower), burrower);
}

}  // namespace anims
