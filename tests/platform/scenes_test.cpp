/*
 * Checks how loading a scene swaps objects: at once between frames, after the frame when asked for
 * during one, and not at all for an unknown name. The fixture registers two scenes whose builders
 * create probes, so the journal shows teardown and creation in order. Old objects are disabled and
 * removed before the new ones get their creation calls.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/probe.h"

namespace tt_platform_test {
namespace {

class ScenesTest : public EngineTest {
 protected:
  ScenesTest() {
    engine.RegisterScene("Menu", [this](eng::Engine&) { Probed("menu", false); });
    engine.RegisterScene("Play", [this](eng::Engine& e) {
      // The size is compared rather than the content because notes from the scene being replaced
      // may already be in the journal.
      const std::size_t before = journal.size();
      Probe& board = Probed("board", false);
      Probed("tile", false, &board.gameObject());
      EXPECT_EQ(journal.size(), before);  // creation calls wait for the whole scene
      EXPECT_EQ(e.activeSceneName(), "Play");
    });
  }
};

TEST_F(ScenesTest, LoadBetweenFramesHappensAtOnceAndCreatesAfterTheBuild) {
  engine.LoadScene("Menu");
  EXPECT_EQ(engine.activeSceneName(), "Menu");
  EXPECT_EQ(Take(), (Journal{"menu:Create", "menu:Enabled"}));
  engine.LoadScene("Play");
  EXPECT_EQ(Take(), (Journal{"menu:Disabled", "menu:Removed", "board:Create", "board:Enabled",
                             "tile:Create", "tile:Enabled"}));
  EXPECT_EQ(engine.objectCount(), 2u);
}

TEST_F(ScenesTest, LoadAskedForDuringAFrameHappensAfterItAndKeepsKeptObjects) {
  engine.LoadScene("Menu");
  Probe& music = Probed("music", false);
  Probe& note = Probed("note", false, &music.gameObject());
  // The call is made on the child, yet `music` above it must survive too.
  engine.KeepAcrossLoads(note.gameObject());  // keeps the whole tree it is in
  Probe& asker = Probed("asker");
  Probed("later");
  asker.onFrame = [&] {
    // Frame 1 passes first so that the FirstFrame notes are out of the way.
    if (engine.time().frameCount() == 2) engine.LoadScene("Play");
  };
  Frames(1);
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"asker:Frame", "later:Frame", "menu:Disabled", "menu:Removed",
                             "asker:Disabled", "asker:Removed", "later:Disabled", "later:Removed",
                             "board:Create", "board:Enabled", "tile:Create", "tile:Enabled"}));
  EXPECT_EQ(engine.activeSceneName(), "Play");
  // The kept `music` and `note` plus the new `board` and `tile`.
  EXPECT_EQ(engine.objectCount(), 4u);
  EXPECT_EQ(note.gameObject().parent(), &music.gameObject());
  // The kept probes had their first frame before the load and don't get a second one.
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"board:FirstFrame", "tile:FirstFrame"}));
}

TEST_F(ScenesTest, UnknownSceneIsRefusedAndTheSceneStays) {
  engine.LoadScene("Menu");
  eng::LogCapture log;
  engine.LoadScene("Nowhere");
  EXPECT_TRUE(log.Contains("Nowhere"));
  EXPECT_EQ(engine.activeSceneName(), "Menu");
  EXPECT_EQ(engine.objectCount(), 1u);
}

}  // namespace
}  // namespace tt_platform_test
