// Recording a round as it is played, and feeding a recording back. The recorder hears the
// engine's input (every finger event and the back key) and what the front end adds (focus changes,
// the results of videos), each with the frame it came before; the feed gives the same events to the
// engine before the same frames.
#pragma once

#include <cstdint>
#include <vector>

#include "common/run_recording.h"
#include "platform/ads_service.h"
#include "platform/input.h"

namespace eng {
class Engine;
class MemoryPrefs;
}  // namespace eng

namespace app {

struct DataVersion;

// What a round starts from, as it stands now: the versions, the save, the clock, the rate
// prompt's moment; the front end fills in the services and the screen when they are not the
// headless ones.
RunRecording RecordingStart(RunRecording::Mode mode, int level, std::uint64_t seed,
                            const eng::MemoryPrefs& prefs, const DataVersion& version,
                            std::int64_t now_millis);

class RunRecorder final : public eng::InputTap {
 public:
  // Hears `engine`'s input from now until it is destroyed.
  RunRecorder(RunRecording start, eng::Engine& engine);
  ~RunRecorder() override;
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  void Heard(Event event, int finger, eng::Vec2 position) override;
  // A focus change or a video's end, before the next frame (or during the frame under way).
  void Add(RunEvent::Kind kind, int value = 0);
  // The recording as the round stands: its frames so far and the result it has come to.
  RunRecording Finish() const;
  // False once a finger numbered beyond what a recording holds has been left out of it (front
  // ends number their fingers from 0, the smallest free number first).
  bool complete() const { return complete_; }

 private:
  RunRecording run_;
  eng::Engine& engine_;
  bool complete_ = true;
};

// Feeds a recording's events, frame by frame, to an engine, and keeps the results of videos
// that the recording says came, to compare with those that come.
class RunFeed {
 public:
  explicit RunFeed(const RunRecording& run) : run_(run) {}
  // Before frame `frame` runs.
  void Feed(std::int64_t frame, eng::Engine& engine);
  // A video ended during the frame under way; false once the results differ from the recording.
  void VideoEnded(std::int64_t frame, eng::ShowResult result);
  bool videosMatch() const { return videos_match_; }

 private:
  const RunRecording& run_;
  std::size_t next_ = 0;
  std::size_t next_video_ = 0;
  bool videos_match_ = true;
};

// An ads service that tells how each video ended, besides its own handler.
class NotedAds final : public eng::AdsService {
 public:
  using Note = std::function<void(eng::ShowResult)>;
  NotedAds(eng::AdsService& inner, Note note) : inner_(inner), note_(std::move(note)) {}
  bool isSupported() const override { return inner_.isSupported(); }
  bool isInitialized() const override { return inner_.isInitialized(); }
  void Initialize(const std::string& id) override { inner_.Initialize(id); }
  bool IsReady() const override { return inner_.IsReady(); }
  void Show(ResultHandler handler) override;

 private:
  eng::AdsService& inner_;
  Note note_;
};

}  // namespace app
