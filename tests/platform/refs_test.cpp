/*
 * Checks that object and component references read empty once their target is gone, and stay empty
 * when another object takes over its slot. The tests take a reference, remove the target at once,
 * at the end of a frame or along with its engine, and read the reference again. Slot indices
 * repeat, so an equal index doesn't mean the same object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/probe.h"
#include "platform/ref.h"

namespace tt_platform_test {
namespace {

using eng::ObjectRef;
using eng::Ref;

using RefTest = EngineTest;

TEST_F(RefTest, RefToARemovedObjectReadsEmptyAlsoAfterItsSlotIsReused) {
  Probe& probe = Probed("zombie");
  eng::GameObject& zombie = probe.gameObject();
  ObjectRef object_ref(zombie);
  Ref<Probe> component_ref(probe);
  Ref<eng::Component> widened = component_ref;
  ASSERT_EQ(object_ref.get(), &zombie);
  ASSERT_EQ(widened.get(), &probe);
  const auto old_index = object_ref.id().index;

  engine.RemoveNow(zombie);
  EXPECT_FALSE(object_ref);
  EXPECT_EQ(object_ref.get(), nullptr);
  EXPECT_FALSE(component_ref);
  EXPECT_FALSE(widened);

  eng::GameObject& next = engine.CreateObject("ghost");
  ASSERT_EQ(next.id().index, old_index);  // the freed slot holds the new object
  EXPECT_FALSE(object_ref);
  EXPECT_FALSE(component_ref);
  EXPECT_TRUE(ObjectRef(next));
  EXPECT_FALSE(ObjectRef(next) == object_ref);
}

TEST_F(RefTest, RefStaysUntilAnEndOfFrameRemovalIsDone) {
  Probe& probe = Probed("zombie", false);
  ObjectRef ref(probe.gameObject());
  bool seen_in_frame = false;
  // The removal is asked for from inside the object's own handler, so the reference must still
  // find the object on the next line.
  probe.onFrame = [&] {
    engine.Remove(probe.gameObject());
    seen_in_frame = static_cast<bool>(ref);
  };
  Frames(2);
  EXPECT_TRUE(seen_in_frame);
  EXPECT_FALSE(ref);
}

TEST(RefAcrossEnginesTest, RefFromAnEarlierEngineNeverMatchesALaterObject) {
  // Declared outside the block so that it outlives the first engine.
  ObjectRef old;
  {
    eng::Engine first;
    old = ObjectRef(first.CreateObject("zombie"));
  }
  eng::Engine second;
  eng::GameObject& fresh = second.CreateObject("zombie");
  ASSERT_EQ(fresh.id().index, old.id().index);
  EXPECT_FALSE(old);
}

TEST(RefWithoutEngineTest, EmptyRefReadsEmpty) {
  ObjectRef none;
  EXPECT_FALSE(none);
  EXPECT_EQ(ObjectRef(nullptr).get(), nullptr);
}

}  // namespace
}  // namespace tt_platform_test
