/*
 * Drives an animator through small hand-built controllers and checks its state, its drawn values
 * and the events it calls. The fixture's walker pairs the animator with a Probe, which notes each
 * answered event in a journal; tests change parameters, run frames and compare the notes. Frames
 * last 0.1 seconds unless a test says otherwise, and expected event times follow from that.
 * Parameter changes move the state on the next frame, not at the call.
 */
#include "platform/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/probe.h"

namespace tt_platform_test {
namespace {

using Transition = eng::AnimationTransition;

// An empty `next` means that a state which does not loop stays where it ends.
eng::AnimationState State(std::string name, float length, bool loop,
                          std::vector<eng::AnimationEvent> events, std::string next = "") {
  eng::AnimationState state;
  state.name = std::move(name);
  state.length = length;
  state.loop = loop;
  state.events = std::move(events);
  state.next = std::move(next);
  return state;
}

// An empty `from` ties the transition to no single state: "hit" is taken out of idle without
// naming it.
Transition When(std::string from, std::string to, std::string parameter, Transition::When when) {
  Transition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.parameter = std::move(parameter);
  t.when = when;
  return t;
}

// A walker: idle and walk loop; "hit" goes to a short fall that ends in "down".
std::shared_ptr<const eng::AnimationController> Walker() {
  auto c = std::make_shared<eng::AnimationController>();
  c->name = "walker";
  // Order matters: the animator starts in the first state, and the lines below reach "walk" and
  // "fall" by index.
  c->states = {State("idle", 1, true, {{0, "Breathe"}}),
               State("walk", 0.5f, true, {{0.25f, "Step"}}),
               State("fall", 0.3f, false, {{0.3f, "Land"}}, "down"), State("down", 1, false, {})};
  c->states[1].sprite = "walker/walk";
  // Each key is a time, a scale and an alpha: over 0.3 seconds the fall grows from 1 to 2 and
  // fades from 1 to 0.
  c->states[2].keys = {{0, 1, 1}, {0.3f, 2, 0}};
  c->transitions = {When("idle", "walk", "walking", Transition::When::BoolTrue),
                    When("walk", "idle", "walking", Transition::When::BoolFalse),
                    When("", "fall", "hit", Transition::When::Trigger)};
  c->bools = {"walking"};
  c->triggers = {"hit"};
  return c;
}

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    eng::GameObject& o = engine.CreateObject("walker");
    Probe& probe = o.AddComponent<Probe>(journal, false);
    // The probe must answer the controller's events, since an event without a receiver logs a
    // warning.
    for (const char* action : {"Breathe", "Step", "Land"}) probe.AddAction(action);
    animator = &o.AddComponent<eng::Animator>();
    animator->controller = Walker();
    // Drops the notes made during setup, so that a test's first Play returns only what its frames
    // caused.
    Take();
  }
  // Frames, and the journal without the first-frame note.
  Journal Play(int frames, float delta = kFrame) {
    Frames(frames, delta);
    Journal notes = Take();
    std::erase(notes, "walker:FirstFrame");
    return notes;
  }
  // Not owned: the component belongs to the walker object in the engine.
  eng::Animator* animator;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndCallsItsEventsAsTimePasses) {
  EXPECT_EQ(Play(1), (Journal{"walker:Breathe"}));
  EXPECT_EQ(animator->stateName(), "idle");
  // Nine frames reach 0.9 of the idle's one second; the eleventh is clearly past it.
  EXPECT_EQ(Play(8), Journal{});
  EXPECT_EQ(Play(2), (Journal{"walker:Breathe"}));  // the loop starts over
}

TEST_F(AnimatorTest, BoolParameterMovesBetweenStatesBothWays) {
  Play(1);
  animator->SetBool("walking", true);
  EXPECT_TRUE(animator->GetBool("walking"));
  EXPECT_EQ(Play(1), Journal{});
  EXPECT_EQ(animator->stateName(), "walk");
  EXPECT_EQ(animator->sprite(), "walker/walk");
  // The frame that entered the walk already took it to 0.1, so two more reach 0.3 and pass the
  // step at 0.25. Five more reach 0.8, past the next step at 0.75.
  EXPECT_EQ(Play(2), (Journal{"walker:Step"}));
  EXPECT_EQ(Play(5), (Journal{"walker:Step"}));  // once in each loop
  EXPECT_EQ(Play(5), (Journal{"walker:Step"}));
  animator->SetBool("walking", false);
  EXPECT_EQ(Play(1), (Journal{"walker:Breathe"}));
  EXPECT_EQ(animator->stateName(), "idle");
}

TEST_F(AnimatorTest, TriggerIsUsedOnceAndAStateThatEndsGoesToItsNext) {
  Play(3);
  animator->SetTrigger("hit");
  Play(1);
  EXPECT_EQ(animator->stateName(), "fall");
  // One frame is a third of the fall: the scale is a third of the way from 1 to 2, the alpha a
  // third of the way from 1 to 0.
  EXPECT_NEAR(animator->scale(), 1 + 1.0f / 3, 1e-4);
  EXPECT_NEAR(animator->alpha(), 2.0f / 3, 1e-4);
  // "Land" sits exactly at the end of the fall and is still called before the state gives way to
  // "down".
  EXPECT_EQ(Play(2), (Journal{"walker:Land"}));
  EXPECT_EQ(animator->stateName(), "down");
  EXPECT_EQ(Play(20), Journal{});
  EXPECT_EQ(animator->stateName(), "down");  // the trigger is spent
  // "down" has no keys, so the scale returns to 1 instead of keeping the fall's final 2.
  EXPECT_FLOAT_EQ(animator->scale(), 1);
}

TEST_F(AnimatorTest, ResetTriggerTakesBackAnUnusedTrigger) {
  animator->SetTrigger("hit");
  animator->ResetTrigger("hit");
  Play(2);
  EXPECT_EQ(animator->stateName(), "idle");
}

TEST_F(AnimatorTest, UnknownParameterWarnsAndChangesNothing) {
  // Capturing begins before the calls, because the warnings come from the setters themselves.
  eng::LogCapture log;
  animator->SetBool("running", true);
  animator->SetTrigger("jump");
  EXPECT_FALSE(animator->GetBool("running"));
  EXPECT_TRUE(log.Contains("\"running\""));
  EXPECT_TRUE(log.Contains("\"jump\""));
  Play(2);
  EXPECT_EQ(animator->stateName(), "idle");
}

TEST_F(AnimatorTest, EventWithoutAReceiverWarns) {
  eng::LogCapture log;
  eng::GameObject& bare = engine.CreateObject("bare");
  auto& other = bare.AddComponent<eng::Animator>();
  other.controller = Walker();
  // One frame is enough, as "Breathe" is due at time 0. The walker's probe answers its own, so the
  // warning comes from the bare object.
  Play(1);
  EXPECT_TRUE(log.Contains("\"Breathe\""));
}

TEST_F(AnimatorTest, StandsStillAtTimeScaleZeroWithoutRepeatingEvents) {
  engine.time().SetTimeScale(0);
  // Time stays at 0, where the event lies, through five frames; it must be called on the first and
  // not again.
  EXPECT_EQ(Play(5), (Journal{"walker:Breathe"}));
  EXPECT_FLOAT_EQ(animator->stateTime(), 0);
}

// Removes its object when its animation lands.
class Remover : public eng::Component {
 public:
  Remover() {
    // Removes the object while its animator is still in the middle of calling events.
    RegisterAction("Land", [this] { engine().RemoveNow(gameObject()); });
  }
};

TEST_F(AnimatorTest, EventThatRemovesItsObjectEndsTheEventsOfThatFrame) {
  auto c = std::make_shared<eng::AnimationController>();
  // The hop lasts 0.25, so at 0.3 the third frame passes "Land" and wraps round to "Breathe". The
  // removal must stop that second "Breathe".
  c->states = {State("hop", 0.25f, true, {{0.25f, "Land"}, {0, "Breathe"}})};
  eng::GameObject& jumper = engine.CreateObject("jumper");
  jumper.AddComponent<Remover>();
  jumper.AddComponent<Probe>(journal, false).AddAction("Breathe");
  jumper.AddComponent<eng::Animator>().controller = c;
  Take();
  Frames(3);  // the third frame lands and would start the hop over
  Journal notes = Take();
  // The fixture's walker runs in the same engine and breathes too.
  std::erase(notes, "walker:Breathe");
  std::erase_if(notes, [](const std::string& n) { return n.ends_with("FirstFrame"); });
  EXPECT_EQ(notes, (Journal{"jumper:Breathe", "jumper:Disabled", "jumper:Removed"}));
}

TEST_F(AnimatorTest, SwappedControllerStartsAtItsFirstStateOnTheNextFrame) {
  animator->SetBool("walking", true);
  Play(2);
  auto other = std::make_shared<eng::AnimationController>();
  other->states = {State("rise", 1, false, {{0, "Step"}})};
  animator->controller = other;  // the animator held the only other copy of the walker
  // The old state's name must outlast the controller it came from, since the swap takes effect
  // only on the next frame.
  EXPECT_EQ(animator->stateName(), "walk");
  EXPECT_EQ(Play(1), (Journal{"walker:Step"}));
  EXPECT_EQ(animator->stateName(), "rise");
}

TEST_F(AnimatorTest, SwitchingOnAgainStartsOver) {
  animator->SetBool("walking", true);
  Play(3);
  ASSERT_EQ(animator->stateName(), "walk");
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  // No frame has run since the switch: enabling itself restores the first state and clears the
  // parameters.
  EXPECT_EQ(animator->stateName(), "idle");
  EXPECT_FALSE(animator->GetBool("walking"));
}

}  // namespace
}  // namespace tt_platform_test
