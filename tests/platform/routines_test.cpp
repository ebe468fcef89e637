/*
 * Checks when waiting routines and delayed actions resume, and that both end with the component
 * that started them. Routines write to the same journal as the probes, so one comparison shows
 * their order against the frame handlers. Frames are 0.1 seconds long unless a test says
 * otherwise, and waits count that time multiplied by the time scale. Take empties the journal,
 * which keeps setup notes out of later comparisons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/probe.h"
#include "platform/routine.h"

namespace tt_platform_test {
namespace {

// Notes `mark` once `wait` is over; the first note is made before waiting.
eng::Routine NoteAfter(Journal* journal, eng::WaitAwaiter wait, std::string mark) {
  journal->push_back(mark + " started");
  co_await wait;
  journal->push_back(mark);
}

eng::Routine NoteEachEndOfFrame(Journal* journal, int times) {
  for (int i = 0; i < times; ++i) {
    co_await eng::EndOfFrame();
    journal->push_back("end of frame");
  }
}

// Raises `ended` when its frame is destroyed, whether it finished or not.
eng::Routine WaitForever(std::shared_ptr<bool> ended) {
  // A local of the coroutine is destroyed with its frame even while the routine is suspended, so
  // the destructor also reports a routine that was cut off. The shared pointer keeps the bool
  // alive for the test to read afterwards.
  struct Flag {
    std::shared_ptr<bool> ended;
    ~Flag() { *ended = true; }
  } flag{std::move(ended)};
  for (;;) co_await eng::WaitSeconds(1);
}

using RoutinesTest = EngineTest;

TEST_F(RoutinesTest, SecondsWaitStandsStillAtTimeScaleZeroAndCountsScaledTime) {
  Probe& probe = Probed("a", false);
  // The routine runs up to its first wait before any frame is stepped, which is why its started
  // note is already there.
  probe.StartRoutine(NoteAfter(&journal, eng::WaitSeconds(1), "waited"));
  EXPECT_EQ(Take(), (Journal{"a:Create", "a:Enabled", "waited started"}));
  engine.time().SetTimeScale(0);
  Frames(50);
  engine.time().SetTimeScale(2);
  Frames(4);  // 0.8 scaled seconds
  Take();
  // The fifth frame at double speed brings the scaled time to 1.0; the 50 frames at scale zero
  // added nothing.
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"waited"}));
}

TEST_F(RoutinesTest, SecondsWaitRunsOnceItsTimeIsOverAtFullScale) {
  Probe& probe = Probed("a", false);
  probe.StartRoutine(NoteAfter(&journal, eng::WaitSeconds(1), "waited"));
  // Nine frames make 0.9 seconds, so the newest note is still the probe's own; the tenth completes
  // the second.
  Frames(9);
  EXPECT_EQ(journal.back(), "a:FirstFrame");
  Frames(1);
  EXPECT_EQ(journal.back(), "waited");
}

TEST_F(RoutinesTest, NextFrameWaitResumesInTheFollowingFrameAfterFrameHandlers) {
  Probe& probe = Probed("a");
  probe.onFrame = [&] {
    if (engine.time().frameCount() == 1)
      probe.StartRoutine(NoteAfter(&journal, eng::NextFrame(), "next"));
  };
  Frames(2);
  EXPECT_EQ(Take(), (Journal{"a:Create", "a:Enabled", "a:FirstFrame", "a:Frame", "next started",
                             "a:Frame", "next"}));
}

TEST_F(RoutinesTest, EndOfFrameWaitResumesAfterEveryFrameHandlerOfThatFrame) {
  Probe& first = Probed("first");
  Probed("second");
  first.onFrame = [&] {
    if (engine.time().frameCount() == 1) first.StartRoutine(NoteEachEndOfFrame(&journal, 2));
  };
  // The routine starts inside this frame's handler and already resumes at its end. That first note
  // is dropped by Take, leaving one for frame 2 and none for frame 3.
  Frames(1);
  Take();
  Frames(2);
  EXPECT_EQ(Take(), (Journal{"first:Frame", "second:Frame", "end of frame", "first:Frame",
                             "second:Frame"}));
}

TEST_F(RoutinesTest, EndOfFrameWaitStartedBetweenFramesResumesAtTheEndOfTheNextFrame) {
  Probe& probe = Probed("a", false);
  Frames(1);
  probe.StartRoutine(NoteEachEndOfFrame(&journal, 3));
  Take();
  // Three rounds are asked for but one frame gives one note: waiting again at the end of a frame
  // means the end of the next.
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"end of frame"}));
}

TEST_F(RoutinesTest, RoutineEndsWithItsOwner) {
  Probe& probe = Probed("a", false);
  auto ended = std::make_shared<bool>(false);
  probe.StartRoutine(WaitForever(ended));
  // 1.5 seconds let the routine resume once and wait again, so it is known to be alive before its
  // owner goes.
  Frames(15);
  EXPECT_FALSE(*ended);
  engine.Remove(probe.gameObject());
  Frames(1);
  EXPECT_TRUE(*ended);
  EXPECT_EQ(engine.scheduler().size(), 0u);
}

TEST_F(RoutinesTest, RemovedOwnerNeverResumes) {
  Probe& probe = Probed("a", false);
  probe.StartRoutine(NoteAfter(&journal, eng::NextFrame(), "next"));
  engine.RemoveNow(probe.gameObject());
  Take();
  Frames(2);
  EXPECT_TRUE(journal.empty());
}

class InvokeTest : public EngineTest {
 protected:
  // Invoke finds actions by name, so they are registered before a test starts. Take drops the
  // Create and Enabled notes.
  InvokeTest() : probe(Probed("a", false)) {
    for (const char* name : {"first", "second", "third"}) probe.AddAction(name);
    Take();
  }
  Probe& probe;
};

TEST_F(InvokeTest, DueActionsRunInStartOrder) {
  // All three fall due in the second frame, at 0.2 seconds. The 0.15 action still runs first
  // because it was asked for first; the delays don't sort actions within a frame.
  probe.Invoke("third", 0.15f);
  probe.Invoke("second", 0.12f);
  probe.Invoke("first", 0.12f);
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"a:FirstFrame"}));
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"a:third", "a:second", "a:first"}));
}

TEST_F(InvokeTest, ActionWaitsItsScaledDelayAndNeverRunsInTheFrameItWasAskedIn) {
  probe.onFrame = [&] {
    // The frame check makes this a single request; without it every frame would ask again.
    if (engine.time().frameCount() == 1) probe.Invoke("first", 0);
  };
  probe.Invoke("second", 0.3f);
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"a:FirstFrame"}));
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"a:first"}));
  engine.time().SetTimeScale(0);
  Frames(10);
  EXPECT_TRUE(journal.empty());
  engine.time().SetTimeScale(1);
  // Two frames at full speed gave 0.2 seconds and the ten stopped ones nothing, so this frame
  // brings the 0.3 that "second" waits for.
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"a:second"}));
  Frames(5);
  EXPECT_TRUE(journal.empty());  // each action runs once
}

TEST_F(InvokeTest, ActionOfARemovedOwnerNeverRuns) {
  // The delay would be over in the first frame after the removal.
  probe.Invoke("first", 0.1f);
  engine.RemoveNow(probe.gameObject());
  Take();
  Frames(3);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace tt_platform_test
