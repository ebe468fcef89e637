/*
 * Checks the life of objects and components: when creation, first-frame, per-frame and removal
 * calls come, and in what order. Probes write each call they hear into the fixture's journal as
 * "object:event"; a test runs some frames and compares what Take returns. Take also empties the
 * journal, so a bare Take drops the lines of the setup. A probe made with false leaves its own
 * Frame lines out but still runs its onFrame hook, which is how tests act in the middle of a
 * frame.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/probe.h"

namespace tt_platform_test {
namespace {

using EngineObjectsTest = EngineTest;

TEST_F(EngineObjectsTest, NewComponentIsCreatedAtOnceAndStartsBeforeItsFirstFrame) {
  Probed("a");
  EXPECT_EQ(Take(), (Journal{"a:Create", "a:Enabled"}));
  // Two frames give three lines, because the first frame makes both the FirstFrame call and the
  // ordinary Frame call.
  Frames(2);
  EXPECT_EQ(Take(), (Journal{"a:FirstFrame", "a:Frame", "a:Frame"}));
}

TEST_F(EngineObjectsTest, ObjectCreatedDuringAFrameStartsInThatFrameAndRunsFromTheNext) {
  Probe& spawner = Probed("spawner", false);
  spawner.onFrame = [&] {
    // The child is made while frame 2 is running: it hears FirstFrame before that frame ends, but
    // its first Frame comes only in frame 3.
    if (engine.time().frameCount() == 2) Probed("child");
  };
  Take();
  Frames(2);
  EXPECT_EQ(Take(),
            (Journal{"spawner:FirstFrame", "child:Create", "child:Enabled", "child:FirstFrame"}));
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"child:Frame"}));
}

TEST_F(EngineObjectsTest, PerFrameHandlersRunInComponentCreationOrder) {
  eng::GameObject& first = engine.CreateObject("first");
  eng::GameObject& second = engine.CreateObject("second");
  eng::GameObject& third = engine.CreateObject("third");
  // Components are added in another order than their objects were made, so the expected order can
  // only come from the components.
  third.AddComponent<Probe>(journal);
  first.AddComponent<Probe>(journal);
  second.AddComponent<Probe>(journal);
  Frames(1);
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"third:Frame", "first:Frame", "second:Frame"}));

  engine.RemoveNow(first);  // the gap closes without changing the order of the rest
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"third:Frame", "second:Frame"}));
}

// Switched off and on again, a handler keeps its place by creation order; one switched on
// during the frame runs in it when its place is still to come, from the next frame otherwise.
TEST_F(EngineObjectsTest, HandlerSwitchedOnAgainRunsInItsCreationPlace) {
  Probe& a = Probed("a");
  Probe& b = Probed("b");
  Probed("c");
  Probe& d = Probed("d");
  Frames(1);
  a.SetEnabled(false);
  d.SetEnabled(false);
  Frames(3);  // the gaps they leave are closed up
  b.onFrame = [&] {
    // One frame and then three have run, so the next one is frame 5; in later frames the hook does
    // nothing.
    if (engine.time().frameCount() != 5) return;
    a.SetEnabled(true);  // behind b: from the next frame
    d.SetEnabled(true);  // still to come: in this frame
  };
  Take();
  Frames(1);
  // Neither a nor d hears FirstFrame again: both had theirs in frame 1, before they were switched
  // off.
  EXPECT_EQ(Take(), (Journal{"b:Frame", "a:Enabled", "d:Enabled", "c:Frame", "d:Frame"}));
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"a:Frame", "b:Frame", "c:Frame", "d:Frame"}));
}

TEST_F(EngineObjectsTest, DisabledComponentWaitsForItsFirstFrameUntilEnabled) {
  eng::GameObject& o = engine.CreateObject("a");
  Probe& probe = o.AddComponent<Probe>(journal);
  // Switched off before any frame has run, so FirstFrame is still owed; it comes once the probe is
  // enabled, in the same frame as its first Frame.
  probe.SetEnabled(false);
  Take();
  Frames(2);
  EXPECT_TRUE(Take().empty());
  probe.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"a:Enabled", "a:FirstFrame", "a:Frame"}));
}

TEST_F(EngineObjectsTest, InactiveParentHidesItsChildren) {
  eng::GameObject& parent = engine.CreateObject("parent");
  Probe& child = Probed("child", true, &parent);
  child.gameObject().SetTag("Enemy");
  Frames(1);
  Take();

  parent.SetActive(false);
  // The child's own flag stays true while its parent hides it, which is why showing the parent is
  // enough to bring it back.
  EXPECT_TRUE(child.gameObject().activeSelf());
  EXPECT_FALSE(child.gameObject().ActiveInHierarchy());
  EXPECT_FALSE(child.IsActiveAndEnabled());
  EXPECT_EQ(engine.FindWithTag("Enemy"), nullptr);
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"child:Disabled"}));

  parent.SetActive(true);
  EXPECT_EQ(engine.FindWithTag("Enemy"), &child.gameObject());
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"child:Enabled", "child:Frame"}));
}

TEST_F(EngineObjectsTest, ChildCreatedUnderAnInactiveParentIsCreatedWhenItShows) {
  eng::GameObject& parent = engine.CreateObject("parent");
  parent.SetActive(false);
  // Even the Create call is held back here, unlike under an active parent, where adding the
  // component makes it at once.
  Probed("child", false, &parent);
  EXPECT_TRUE(Take().empty());
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Journal{"child:Create", "child:Enabled"}));
}

TEST_F(EngineObjectsTest, RemoveNowEndsTheObjectAndItsChildrenAtOnce) {
  Probe& parent = Probed("parent", false);
  Probed("child", false, &parent.gameObject());
  Take();
  engine.RemoveNow(parent.gameObject());
  // Children go before their parent, and each is disabled before it is removed. No frame is needed
  // for any of it.
  EXPECT_EQ(Take(),
            (Journal{"child:Disabled", "child:Removed", "parent:Disabled", "parent:Removed"}));
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(EngineObjectsTest, RemoveWaitsForTheEndOfTheFrame) {
  Probe& doomed = Probed("doomed");
  Probe& killer = Probed("killer", false);
  killer.onFrame = [&] {
    if (engine.time().frameCount() == 2) engine.Remove(doomed.gameObject());
  };
  // Doomed was created before killer, so in frame 2 its handler runs ahead of the mark and must
  // not see it yet.
  doomed.onFrame = [&] { EXPECT_FALSE(doomed.gameObject().removing()); };
  Frames(1);
  Take();
  Frames(1);
  // Marked during the frame, still there for the rest of it, gone after.
  EXPECT_EQ(Take(), (Journal{"doomed:Frame", "doomed:Disabled", "doomed:Removed"}));
  EXPECT_EQ(engine.objectCount(), 1u);
}

TEST_F(EngineObjectsTest, RemoveMarksTheObjectAsGoing) {
  eng::GameObject& o = engine.CreateObject("a");
  engine.Remove(o);
  // Asking twice is harmless: the object stays until the next frame ends and is then removed once.
  engine.Remove(o);
  EXPECT_TRUE(o.removing());
  EXPECT_EQ(engine.objectCount(), 1u);
  Frames(1);
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(EngineObjectsTest, RemoveAfterCountsScaledSeconds) {
  Probe& probe = Probed("a", false);
  engine.RemoveAfter(probe.gameObject(), 0.5f);
  engine.time().SetTimeScale(0);
  // At time scale 0 these twenty frames add nothing to the count. At scale 1, four frames still
  // fall short of 0.5 seconds and the fifth reaches it.
  Frames(20);
  EXPECT_EQ(engine.objectCount(), 1u);
  engine.time().SetTimeScale(1);
  Frames(4);
  EXPECT_EQ(engine.objectCount(), 1u);
  Frames(1);
  EXPECT_EQ(engine.objectCount(), 0u);
  EXPECT_EQ(journal.back(), "a:Removed");
}

TEST_F(EngineObjectsTest, FindWithTagGivesTheFirstActiveObject) {
  eng::GameObject& hidden = engine.CreateObject("hidden");
  eng::GameObject& shown = engine.CreateObject("shown");
  eng::GameObject& last = engine.CreateObject("last");
  for (eng::GameObject* o : {&hidden, &shown, &last}) o->SetTag("Brain");
  hidden.SetActive(false);
  EXPECT_EQ(engine.FindWithTag("Brain"), &shown);
  EXPECT_EQ(engine.FindAllWithTag("Brain"), (std::vector<eng::GameObject*>{&shown, &last}));
  // All three objects were tagged Brain, so no object matches and the search gives null.
  EXPECT_EQ(engine.FindWithTag("Untagged"), nullptr);
  engine.RemoveNow(shown);
  EXPECT_EQ(engine.FindWithTag("Brain"), &last);
}

// A recipe wires its objects before any of them hears its creation call.
TEST_F(EngineObjectsTest, InstantiateWiresTheTreeBeforeCreationCallsAndPlacesIt) {
  eng::GameObject* seen_child = nullptr;
  eng::Template recipe("zombie", [&](eng::Engine& e) -> eng::GameObject& {
    eng::GameObject& root = e.CreateObject("zombie");
    Probe& probe = root.AddComponent<Probe>(journal);
    eng::GameObject& head = e.CreateObject("head", &root);
    head.SetLocalPosition({0, 1, 0});
    head.AddComponent<Probe>(journal);
    // The hook can be set after AddComponent only because creation calls wait until the recipe has
    // returned. Outside a recipe, Create would already have been heard.
    probe.onCreate = [&seen_child, &root] { seen_child = &root.Child(0); };
    EXPECT_TRUE(journal.empty());
    return root;
  });
  eng::GameObject* made = engine.Instantiate(recipe, {2, 3, 0}, 90);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Take(), (Journal{"zombie:Create", "zombie:Enabled", "head:Create", "head:Enabled"}));
  // The root's Create call already found the head in place, though the head's own Create comes
  // later.
  EXPECT_EQ(seen_child, &made->Child(0));
  EXPECT_EQ(made->position(), (eng::Vec3{2, 3, 0}));
  EXPECT_FLOAT_EQ(made->rotation(), 90);
  // The head sits one unit above the root; a turn of 90 degrees swings it to the left, so its x is
  // 2 - 1 = 1.
  EXPECT_NEAR(made->Child(0).position().x, 1, 1e-5);
}

TEST_F(EngineObjectsTest, InstantiateOfAnEmptyTemplateGivesNothingAndSaysSo) {
  eng::LogCapture log;
  EXPECT_EQ(engine.Instantiate(eng::Template(), {}, 0), nullptr);
  EXPECT_TRUE(log.Contains("empty template"));
}

TEST_F(EngineObjectsTest, SendActionRunsTheFirstComponentWithThatAction) {
  eng::GameObject& o = engine.CreateObject("a");
  o.AddComponent<Probe>(journal, false);
  // The first probe has no such action and is passed over, so Hit is noted once, by this one. With
  // no taker at all, as for Miss, SendAction gives false.
  Probe& second = o.AddComponent<Probe>(journal, false);
  second.AddAction("Hit");
  Take();
  EXPECT_TRUE(o.SendAction("Hit"));
  EXPECT_FALSE(o.SendAction("Miss"));
  EXPECT_EQ(Take(), (Journal{"a:Hit"}));
}

}  // namespace
}  // namespace tt_platform_test
