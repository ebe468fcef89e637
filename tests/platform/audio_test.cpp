#include "platform/audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/probe.h"

namespace tt_platform_test {
namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() : source(engine.CreateObject("speaker").AddComponent<eng::AudioSource>()) {
    source.clip = {"groan", 0.25f};
  }
  eng::RecordingAudio& backend() {
    return dynamic_cast<eng::RecordingAudio&>(engine.audio().backend());
  }
  eng::AudioSource& source;
};

TEST_F(AudioTest, PlayingEndsAfterTheClipLengthInRealTime) {
  engine.time().SetTimeScale(0);  // sound does not follow the game's time
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(backend().played, (std::vector<std::string>{"groan"}));
  Frames(2);
  EXPECT_TRUE(source.isPlaying());
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(backend().stops, 1);
}

TEST_F(AudioTest, LoopingSourcePlaysUntilStopped) {
  source.loop = true;
  source.Play();
  Frames(10);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(backend().stops, 1);
}

TEST_F(AudioTest, DisabledOrHiddenSourceOrEmptyClipStaysSilent) {
  source.SetEnabled(false);
  source.Play();
  source.SetEnabled(true);
  source.gameObject().SetActive(false);
  source.Play();
  source.gameObject().SetActive(true);
  source.clip = {};
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(backend().played.empty());
}

TEST_F(AudioTest, SwitchingOffAPlayingSourceStopsIt) {
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(backend().stops, 1);
}

// A monster's last cry is not cut off by its removal; a loop ends with its object.
TEST_F(AudioTest, RemovedObjectsOneShotPlaysToItsEndButALoopStops) {
  source.Play();
  engine.RemoveNow(source.gameObject());
  EXPECT_EQ(backend().stops, 0);
  Frames(2);
  EXPECT_EQ(backend().stops, 0);
  Frames(1);  // 0.3 s: the 0.25 s clip is over
  EXPECT_EQ(backend().stops, 1);
  Frames(5);
  EXPECT_EQ(backend().stops, 1);

  auto& music = engine.CreateObject("radio").AddComponent<eng::AudioSource>();
  music.clip = {"tune", 10};
  music.loop = true;
  music.Play();
  engine.RemoveNow(music.gameObject());
  EXPECT_EQ(backend().stops, 2);
}

// A recipe may start a sound on an object it then hides; the sound must not outlive it.
TEST_F(AudioTest, SoundStartedWhileBuildingEndsWithItsObject) {
  eng::Template recipe("grave", [](eng::Engine& e) -> eng::GameObject& {
    eng::GameObject& grave = e.CreateObject("grave");
    auto& sound = grave.AddComponent<eng::AudioSource>();
    sound.clip = {"creak", 5};
    sound.Play();
    grave.SetActive(false);
    return grave;
  });
  eng::GameObject* grave = engine.Instantiate(recipe, {}, 0);
  ASSERT_EQ(backend().played.size(), 1u);
  engine.RemoveNow(*grave);
  Frames(2);
  EXPECT_EQ(backend().stops, 1);
}

TEST_F(AudioTest, GlobalPauseReachesTheBackendAndHoldsPlayingSounds) {
  source.Play();
  engine.audio().SetPaused(true);
  EXPECT_TRUE(backend().paused);
  Frames(10);
  EXPECT_TRUE(source.isPlaying());
  engine.audio().SetPaused(false);
  EXPECT_FALSE(backend().paused);
  Frames(3);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayingAgainStartsTheClipOver) {
  source.Play();
  Frames(2);
  source.Play();
  Frames(2);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(backend().played.size(), 2u);
}

}  // namespace
}  // namespace tt_platform_test
