/*
 * Holds a fixed table of timed sound cues and plays one entry of it through a real engine with no
 * device behind it. RenderMix gives each cue a source, then steps time frame by frame: due sources
 * are started or stopped, the engine runs the frame, and the same span of sound is rendered into
 * one buffer.
 */
#include "common/scripted_mixes.h"

#include <memory>

#include "common/clip_lengths.h"
#include "common/offline_audio.h"
#include "platform/engine.h"

namespace app {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kStarStagger = 0.15f;  // as the level-clear dialog's stars

}  // namespace

const std::vector<MixScript>& ScriptedMixes() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Cue values go by position: {0, "music", 0, true, 1.0} starts at 0 with no stagger, loops, and
  // stops at 1.0 s.
  static const std::vector<MixScript> scripts{
      {"star x3",
       1.2,
       {{0, "star", kStarStagger}, {0, "star", kStarStagger}, {0, "star", kStarStagger}}},
      {"kill over music",
       2.5,
       {{0, "music", 0, true}, {0.5, "kill1"}, {0.9, "kill2"}, {1.3, "kill3"}, {1.32, "kill1"}}},
      {"three cries",
       2.5,
       {{0, "music", 0, true},
        {0.2, "child_warning"},
        {0.2, "child_warning"},
        {0.4, "child_warning"},
        {0.6, "child_warning"},
        {0.7, "child_warning"}}},
      {"bomb in a crowd",
       2.5,
       {{0, "music", 0, true},
        {0.1, "wave"},
        {0.3, "bomb"},
        {0.3, "kill1"},
        {0.32, "kill2"},
        {0.35, "dog"},
        {0.4, "kill3"},
        {0.5, "lighting"},
        {0.55, "huge_death"},
        {0.6, "heart_lost"},
        {0.65, "kill1"},
        {0.7, "burrow"}}},
      {"every effect at once",
       2.5,
       {{0, "kill1"},
        {0, "kill2"},
        {0, "kill3"},
        {0, "child"},
        {0, "pickup"},
        {0, "dog"},
        {0, "burrow"},
        {0, "huge_death"},
        {0, "wave"},
        {0, "child_warning"},
        {0, "heart_lost"},
        {0, "meat"},
        {0, "lighting"},
        {0, "bomb"},
        {0, "click"}}},
      {"round lost", 3.5, {{0, "music", 0, true, 1.0}, {1.0, "game_over"}}},
      {"level clear",
       3.5,
       {{0, "music", 0, true},
        {1.0, "level_clear"},
        {1.0, "star", kStarStagger},
        {1.0, "star", kStarStagger},
        {1.0, "star", kStarStagger}}},
  };
  return scripts;
}

std::vector<float> RenderMix(const MixScript& script) {
  // Declared before the engine, which keeps a pointer to it, so that it is destroyed after the
  // engine.
  OfflineAudio sound;
  eng::Engine engine(eng::EngineServices{.audio = &sound});
  TellClipLengths(engine.audio());
  std::vector<eng::AudioSource*> sources;
  // One source for each cue, even for a repeated clip, so sources[i] belongs to cues[i].
  for (const Cue& cue : script.cues) {
    auto& source = engine.CreateObject(cue.clip).AddComponent<eng::AudioSource>();
    source.clip = {cue.clip, cue.stagger};
    source.loop = cue.loop;
    sources.push_back(&source);
  }
  std::vector<float> out;
  for (double t = 0; t < script.seconds; t += kFrame) {
    for (std::size_t i = 0; i < script.cues.size(); ++i) {
      const Cue& cue = script.cues[i];
      // The window is half open and ends at the next frame's t, so a cue starts once: 0.32 falls
      // in the frame from about 0.317 to 0.333.
      if (cue.at >= t && cue.at < t + kFrame) sources[i]->Play();
      // An until of 0 means no stop, so it must not match the first frame.
      if (cue.until > 0 && cue.until >= t && cue.until < t + kFrame) sources[i]->Stop();
    }
    engine.RunFrame(static_cast<float>(kFrame));
    sound.Render(kFrame, out);
  }
  return out;
}

}  // namespace app
