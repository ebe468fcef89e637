#include "platform/audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/probe.h"

namespace tt_platform_test {
namespace {

class AudioTest : public EngineTest {
 protected:
  AudioTest() : source(Speaker("speaker")) {
    engine.audio().SetClipSeconds("groan", 0.25f);
    engine.audio().SetClipSeconds("tune", 10);
    source.clip = {"groan"};
  }
  eng::AudioSource& Speaker(const std::string& name) {
    return engine.CreateObject(name).AddComponent<eng::AudioSource>();
  }
  eng::RecordingAudio& backend() {
    return dynamic_cast<eng::RecordingAudio&>(engine.audio().backend());
  }
  eng::AudioSource& source;
};

TEST_F(AudioTest, PlayingEndsAfterTheClipLengthInRealTimeWithNoStop) {
  engine.time().SetTimeScale(0);  // sound does not follow the game's time
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(backend().played, (std::vector<std::string>{"groan"}));
  Frames(2);
  EXPECT_TRUE(source.isPlaying());
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(backend().stops, 0) << "a clip that played out needs no stop";
}

TEST_F(AudioTest, LoopingSourcePlaysUntilStoppedAndFadesSlowly) {
  source.clip = {"tune"};
  source.loop = true;
  source.Play();
  Frames(200);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(backend().fades, std::vector<float>{eng::Audio::kLoopFade});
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

TEST_F(AudioTest, SwitchingOffAPlayingSourceFadesItOut) {
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(backend().fades, std::vector<float>{eng::Audio::kEffectFade});
}

// A monster's last cry is not cut off by its removal; a loop ends with its object.
TEST_F(AudioTest, RemovedObjectsOneShotPlaysToItsEndButALoopStops) {
  source.Play();
  engine.RemoveNow(source.gameObject());
  Frames(5);
  EXPECT_EQ(backend().stops, 0);
  EXPECT_EQ(engine.audio().liveVoices(), 0) << "the orphan is forgotten at its end";

  auto& music = Speaker("radio");
  music.clip = {"tune"};
  music.loop = true;
  music.Play();
  engine.RemoveNow(music.gameObject());
  EXPECT_EQ(backend().stops, 1);
}

// A recipe may start a sound on an object it then hides; the sound must not outlive it.
TEST_F(AudioTest, SoundStartedWhileBuildingEndsWithItsObject) {
  eng::Template recipe("grave", [](eng::Engine& e) -> eng::GameObject& {
    eng::GameObject& grave = e.CreateObject("grave");
    auto& sound = grave.AddComponent<eng::AudioSource>();
    sound.clip = {"tune"};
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

// Pause means all sound is paused: what plays is held, a one-shot asked for meanwhile is not
// heard at all, and a loop asked for meanwhile waits with the rest.
TEST_F(AudioTest, GlobalPauseHoldsPlayingSoundsAndTurnsAwayNewOnes) {
  source.Play();
  engine.audio().SetPaused(true);
  EXPECT_TRUE(backend().paused);
  Frames(10);
  EXPECT_TRUE(source.isPlaying());
  auto& other = Speaker("click");
  other.clip = {"groan"};
  Frames(1);
  other.Play();
  EXPECT_FALSE(other.isPlaying());
  auto& music = Speaker("radio");
  music.clip = {"tune"};
  music.loop = true;
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(backend().played, (std::vector<std::string>{"groan", "tune"}));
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
  EXPECT_EQ(backend().fades, std::vector<float>{eng::Audio::kEffectFade});
}

// The same clip asked for twice within a few hundredths of a second is heard once, from
// whichever source; the source asked again keeps what it plays.
TEST_F(AudioTest, ARepeatWithinTheGapIsHeardOnce) {
  auto& second = Speaker("second");
  second.clip = {"groan"};
  source.Play();
  const std::uint64_t first = source.voice();
  second.Play();
  source.Play();
  EXPECT_FALSE(second.isPlaying());
  EXPECT_EQ(source.voice(), first);
  Frames(1, eng::Audio::kRepeatGap);
  second.Play();
  EXPECT_TRUE(second.isPlaying());
  EXPECT_EQ(backend().played.size(), 2u);
  EXPECT_EQ(backend().stops, 0);
}

// A fourth voice of a clip takes the place of the oldest, which fades out.
TEST_F(AudioTest, AClipHasAtMostThreeVoicesAndTheOldestGivesWay) {
  std::vector<eng::AudioSource*> speakers{&source};
  for (int i = 1; i < 5; ++i) {
    speakers.push_back(&Speaker("speaker" + std::to_string(i)));
    speakers.back()->clip = {"groan"};
  }
  for (eng::AudioSource* s : speakers) {
    s->Play();
    Frames(1, 0.05f);
  }
  EXPECT_EQ(backend().played.size(), 5u);
  EXPECT_EQ(engine.audio().liveVoices(), eng::Audio::kVoicesPerClip);
  EXPECT_FALSE(speakers[0]->isPlaying());
  EXPECT_FALSE(speakers[1]->isPlaying());
  EXPECT_TRUE(speakers[2]->isPlaying());
  EXPECT_EQ(backend().fades,
            (std::vector<float>{eng::Audio::kEffectFade, eng::Audio::kEffectFade}));
}

// A staggered clip asked for by three sources on one frame starts three times, spaced out.
TEST_F(AudioTest, AStaggeredClipTakesItsTurns) {
  std::vector<eng::AudioSource*> stars;
  for (int i = 0; i < 3; ++i) {
    stars.push_back(&Speaker("star" + std::to_string(i)));
    stars.back()->clip = {"groan", 0.15f};
    stars.back()->Play();
    EXPECT_TRUE(stars.back()->isPlaying()) << "waiting counts as playing";
  }
  const auto heard = [this] { return backend().played.size(); };
  EXPECT_EQ(heard(), 1u);
  Frames(1, 0.1f);
  EXPECT_EQ(heard(), 1u);
  Frames(1, 0.06f);
  EXPECT_EQ(heard(), 2u);
  Frames(2, 0.075f);
  EXPECT_EQ(heard(), 3u);
  stars[2]->Stop();
  EXPECT_EQ(backend().stops, 1);
}

TEST_F(AudioTest, AClipOfUnknownLengthIsTakenAsOneSecond) {
  source.clip = {"mystery"};
  source.Play();
  Frames(9);
  EXPECT_TRUE(source.isPlaying());
  Frames(2);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace tt_platform_test
