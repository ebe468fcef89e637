/*
 * Builds the controllers in code from states, whose keys read as time, scale, opacity and an
 * optional shift, and from events that call a method by name at a set time. Switch joins two
 * states by one bool; AddRest adds a third that holds the last look while the bool stays up. An
 * effect that must report its end does so with an event at the state's full length, so that time
 * and the last key have to change together.
 */
#include "scenes/animations.h"

#include <string>

#include "platform/engine.h"
#include "scenes/animation_parts.h"
#include "scenes/item_animations.h"

namespace anims {
namespace {

using eng::AnimationTransition;

// Looks of a lost heart and of the stars appearing.
constexpr float kHeartLossSeconds = 0.5f;
constexpr float kHeartPopScale = 1.35f;
constexpr float kDialogOpenSeconds = 0.3f;
constexpr float kDialogHideSeconds = 0.2f;
constexpr float kDialogSmallScale = 0.9f;
constexpr float kMomentEntrySeconds = 0.3f;
constexpr float kMomentExitSeconds = 0.4f;
constexpr float kMomentExitRise = 60;
constexpr float kBadgeSeconds = 0.45f;
constexpr float kSquashSeconds = 0.2f;
constexpr float kStepBob = 1.045f;
constexpr float kBurstSeconds = 0.3f;
constexpr float kBadgeRise = 56;  // canvas units

// Two states switched by one bool: `off` while it is down, `on` while it is up.
std::shared_ptr<eng::AnimationController> Switch(std::string name, const std::string& parameter,
                                                 eng::AnimationState off, eng::AnimationState on) {
  auto c = std::make_shared<eng::AnimationController>();
  c->name = std::move(name);
  c->bools = {parameter};
  // The transitions copy both names, so they are made before the states are moved into the list
  // below.
  c->transitions = {When(off.name, on.name, parameter, AnimationTransition::When::BoolTrue),
                    When(on.name, off.name, parameter, AnimationTransition::When::BoolFalse)};
  c->states = {std::move(off), std::move(on)};
  return c;
}

// After `state` plays out, the machine rests in `rest` until the bool drops.
void AddRest(eng::AnimationController& c, eng::AnimationState& state, eng::AnimationState rest,
             const std::string& parameter, const std::string& back_to) {
  // Both callers pass a reference into `c.states`, so `next` is set first: the push_back below may
  // reallocate the list and leave `state` dangling.
  state.next = rest.name;
  c.transitions.push_back(
      When(rest.name, back_to, parameter, AnimationTransition::When::BoolFalse));
  c.states.push_back(std::move(rest));
}

std::shared_ptr<eng::AnimationController> ComboBadge() {
  // It pops up over the kill, then floats up and fades within 0.45 s.
  eng::AnimationState pop = State("Pop", kBadgeSeconds, false);
  pop.keys = {
      {0, 0.5f, 1}, {0.08f, 1.15f, 1}, {0.15f, 1, 1}, {kBadgeSeconds, 1, 0, {0, kBadgeRise}}};
  pop.events = {{kBadgeSeconds, "Hide"}};
  return OneState("combo_badge", pop);
}

}  // namespace

// A zombie bobs with each step, and so keeps straining while the meat holds it in place.
Controller Zombie(const std::string& art) {
  eng::AnimationState walk = Showing(art + "/walk", State("Walk", 0.6f, true));
  walk.keys = {{0, 1, 1}, {0.15f, kStepBob, 1}, {0.3f, 1, 1}, {0.45f, kStepBob, 1}, {0.6f, 1, 1}};
  eng::AnimationState side = Showing(art + "/walk_side", State("WalkSide", 0.6f, true));
  side.keys = walk.keys;
  return Switch("zombie", "isLeft", walk, side);
}

Controller Dog() {
  return Switch("dog", "isCheo", State("Run", 0.5f, true), State("RunSide", 0.5f, true));
}

Controller Burrower(const std::string& art) {
  eng::AnimationState sink = Showing(art + "/burrowed", State("Burrowed", 0.4f, false));
  sink.keys = {{0, 1, 1}, {0.4f, 0.55f, 0.45f}};
  eng::AnimationState under = Showing(art + "/burrowed", State("Under", 1, true));
  // One key, equal to the last key of `sink`, so that the look does not jump when the sinking
  // ends.
  under.keys = {{0, 0.55f, 0.45f}};
  auto c =
      Switch("burrower", "isBurrowed", Showing(art + "/walk", State("Walk", 0.6f, true)), sink);
  // states[1] is the `on` state given to Switch. The bool may drop in either state: Switch already
  // leads from "Burrowed" back to "Walk", and this adds the same way out of "Under".
  AddRest(*c, c->states[1], under, "isBurrowed", "Walk");
  return c;
}

Controller Huge(float hold_seconds) {
  eng::AnimationState hold = State("Hold", hold_seconds, false);
  hold.keys = {{0, 1, 1}, {hold_seconds, 0.9f, 1}};
  // Stands at the very end of the hold, so a touch that ends sooner goes back to "Run" without the
  // call. "Held" has no event, so one long touch brings one call.
  hold.events = {{hold_seconds, "WaitAnitionFinish"}};
  auto c = Switch("huge", "isTouch", State("Run", 0.6f, true), hold);
  AddRest(*c, c->states[1], State("Held", 1, true), "isTouch", "Run");
  return c;
}

Controller Squash() {
  eng::AnimationState squash = State("Squash", kSquashSeconds, false);
  squash.keys = {{0, 1.35f, 1}, {0.06f, 0.85f, 1}, {0.14f, 1.06f, 1}, {kSquashSeconds, 1, 1}};
  return OneState("squash", squash);
}

Controller HitBurst() {
  eng::AnimationState burst = State("Burst", kBurstSeconds, false);
  burst.keys = {{0, 0.4f, 0.9f}, {0.1f, 1.2f, 0.75f}, {kBurstSeconds, 1.5f, 0}};
  return OneState("hit_burst", burst);
}

Controller Heart() {
  auto c = std::make_shared<eng::AnimationController>();
  c->name = "heart";
  c->triggers = {"Fire"};
  eng::AnimationState lost = Showing("ui/heart_lost", State("Lost", kHeartLossSeconds, false));
  lost.keys = {{0, 1, 1}, {kHeartLossSeconds * 0.4f, kHeartPopScale, 1}, {kHeartLossSeconds, 1, 1}};
  // At time 0, so the call comes as the pop starts; the largest scale follows at 0.5 x 0.4 = 0.2
  // s.
  lost.events = {{0, "HeartLost"}};
  lost.next = "Gone";
  c->states = {State("Full", 1, true), lost, Showing("ui/heart_lost", State("Gone", 1, true))};
  // Only "Full" answers "Fire" and nothing leads out of "Gone", so a second "Fire" changes no
  // state.
  c->transitions = {When("Full", "Lost", "Fire", AnimationTransition::When::Trigger)};
  return c;
}

Controller Dialog(std::vector<std::string> triggers, std::string cue) {
  auto c = std::make_shared<eng::AnimationController>();
  c->name = "dialog";
  c->triggers = std::move(triggers);
  eng::AnimationState open = State("dialog_open", kDialogOpenSeconds, false);
  open.keys = {
      {0, kDialogSmallScale, 0}, {kDialogOpenSeconds * 0.6f, 1.03f, 1}, {kDialogOpenSeconds, 1, 1}};
  if (!cue.empty()) open.events.push_back({0, std::move(cue)});
  open.events.push_back({kDialogOpenSeconds, "OpenComplete"});
  eng::AnimationState hide = State("dialog_hide", kDialogHideSeconds, false);
  hide.keys = {{0, 1, 1}, {kDialogHideSeconds, kDialogSmallScale, 0}};
  hide.events = {{kDialogHideSeconds, "CloseComplete"}};
  // No transition joins the two states and neither has a `next`, so "dialog_hide" has to be
  // started by name from outside. The triggers are declared but move nothing here.
  c->states = {open, hide};
  return c;
}

Controller Moment(float seconds) {
  eng::AnimationState show = State("Show", seconds, false);
  // The fade starts 0.4 s before the end: with `seconds` = 2 the keys stand at 0, 0.18, 0.3, 1.6
  // and 2. `seconds` has to be at least 0.3 + 0.4 = 0.7, or this key would come before the end of
  // the entry.
  const float out = seconds - kMomentExitSeconds;
  show.keys = {{0, 0.3f, 0},
               {kMomentEntrySeconds * 0.6f, 1.12f, 1},
               {kMomentEntrySeconds, 1, 1},
               {out, 1, 1},
               {seconds, 1.04f, 0, {0, kMomentExitRise}}};
  show.events = {{seconds, "Hide"}};
  return OneState("moment", show);
}

Controller Flash(float seconds, float alpha) {
  eng::AnimationState show = State("Flash", seconds, false);
  show.keys = {{0, 1, alpha}, {seconds, 1, 0}};
  show.events = {{seconds, "Hide"}};
  return OneState("flash", show);
}

// Only controllers looked up by path need this; the others are built anew by each call to their
// function.
void Register(eng::Engine& engine) {
  engine.RegisterController(std::string(kComboBadge), ComboBadge());
  RegisterItems(engine);
}

}  // namespace anims
