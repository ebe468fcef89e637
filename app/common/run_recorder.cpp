/*
 * Turns a live round into a RunRecording and plays one back. RunRecorder taps the engine's input
 * and stamps each event with the frame it goes before; Finish then cuts the list at the frames
 * that ran and adds the result. RunFeed walks such a list by the same frame numbers, giving
 * finger, back and focus events to the engine. Video results are not fed but held against those
 * that come.
 */
#include "common/run_recorder.h"

#include <cmath>

#include "common/data_version.h"
#include "common/play_summary.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "services/rate_manager.h"
#include "ui/app_focus.h"

namespace app {
namespace {

// Rounds to the nearest step: at sixteen steps a pixel, 10.03 becomes 160 and is played back as
// 10.0.
std::int32_t Steps(float v) {
  return static_cast<std::int32_t>(std::lround(v * eng::Input::kSteps));
}
float Pixels(std::int32_t steps) {
  return static_cast<float>(steps) / eng::Input::kSteps;
}

}  // namespace

RunRecording RecordingStart(RunRecording::Mode mode, int level, std::uint64_t seed,
                            const eng::MemoryPrefs& prefs, const DataVersion& version,
                            std::int64_t now_millis) {
  RunRecording run;
  run.rulesVersion = version.rules;
  run.dataHash = version.dataHash;
  run.mode = mode;
  run.level = level;
  run.seed = seed;
  run.startMillis = now_millis;
  run.remindMillis = RateManager::oldTimeExec.unixMillis;
  for (const auto& [key, value] : prefs.values()) run.save.emplace_back(key, value);
  return run;
}

RunRecorder::RunRecorder(RunRecording start, eng::Engine& engine)
    : run_(std::move(start)), engine_(engine) {
  engine_.input().SetTap(this);
}

// The tap is taken off through the stored reference, so the engine must outlive the recorder.
RunRecorder::~RunRecorder() {
  engine_.input().SetTap(nullptr);
}

void RunRecorder::Heard(Event event, int finger, eng::Vec2 position) {
  RunEvent e;
  // The counter holds the frames already run, so after 41 frames an input is marked 42.
  e.frame = engine_.time().frameCount() + 1;
  if (event == Event::Back) {
    e.kind = RunEvent::Kind::Back;
    run_.events.push_back(e);
    return;
  }
  if (finger < 0 || finger >= RunEvent::kFingers) {
    complete_ = false;
    return;
  }
  e.finger = finger;
  e.kind = event == Event::Down   ? RunEvent::Kind::Down
           : event == Event::Move ? RunEvent::Kind::Move
                                  : RunEvent::Kind::Up;
  e.x = Steps(position.x);
  e.y = Steps(position.y);
  run_.events.push_back(e);
}

void RunRecorder::Add(RunEvent::Kind kind, int value) {
  RunEvent e;
  // During a frame the counter already stands at the frame under way, so nothing is added then.
  e.frame = engine_.time().frameCount() + (engine_.inFrame() ? 0 : 1);
  e.kind = kind;
  e.value = value;
  run_.events.push_back(e);
}

RunRecording RunRecorder::Finish() const {
  // Works on a copy, so recording can go on and Finish can be called again later.
  RunRecording run = run_;
  run.frames = engine_.time().frameCount();
  // Whatever was fed for a frame that never ran is no part of the round.
  std::erase_if(run.events, [&](const RunEvent& e) { return e.frame > run.frames; });
  run.end = std::string(RoundEnd(engine_));
  const CheckHeart* round = engine_.FindComponent<CheckHeart>();
  run.stars = run.end == "cleared" && round ? round->startEnd : 0;
  run.score = Score::score;
  return run;
}

void RunFeed::Feed(std::int64_t frame, eng::Engine& engine) {
  const std::vector<RunEvent>& events = run_.events;
  // next_ only moves forward, so frames must be fed in rising order.
  for (; next_ < events.size() && events[next_].frame <= frame; ++next_) {
    const RunEvent& e = events[next_];
    // An event of a frame gone by is passed over, not fed late.
    if (e.frame < frame) continue;
    const eng::Vec2 at{Pixels(e.x), Pixels(e.y)};
    switch (e.kind) {
      case RunEvent::Kind::Down:
        engine.input().FingerDown(e.finger, at);
        break;
      case RunEvent::Kind::Move:
        engine.input().FingerMove(e.finger, at);
        break;
      case RunEvent::Kind::Up:
        engine.input().FingerUp(e.finger, at);
        break;
      case RunEvent::Kind::Back:
        engine.input().PressBack();
        break;
      case RunEvent::Kind::FocusLost:
        AppFocus::Lost(engine);
        break;
      case RunEvent::Kind::FocusBack:
        AppFocus::Back(engine);
        break;
      case RunEvent::Kind::VideoEnded:
        break;  // it comes from the video itself; VideoEnded compares
    }
  }
}

void RunFeed::VideoEnded(std::int64_t frame, eng::ShowResult result) {
  const std::vector<RunEvent>& events = run_.events;
  // Videos have a cursor of their own, as Feed may already have moved next_ past the event that is
  // compared here.
  while (next_video_ < events.size() && events[next_video_].kind != RunEvent::Kind::VideoEnded)
    ++next_video_;
  if (next_video_ == events.size() || events[next_video_].frame != frame ||
      events[next_video_].value != static_cast<int>(result))
    videos_match_ = false;
  if (next_video_ < events.size()) ++next_video_;
}

void NotedAds::Show(ResultHandler handler) {
  // The lambda holds copies of note and handler, not `this`, so it does not need this object when
  // the video ends. The note is told before the handler acts on the result.
  inner_.Show([note = note_, handler = std::move(handler)](eng::ShowResult result) {
    if (note) note(result);
    if (handler) handler(result);
  });
}

}  // namespace app
