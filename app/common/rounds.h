// The rounds of a front end. Each round starts in an engine of its own, from its seed, at the
// fixed step, and records itself; its recording is kept once the round has ended (60 frames on,
// or when it is left). The menu goes on in the engine of the round before it. A kept run or a
// run from outside is watched in an engine of its own too, with a copy of its save in memory
// and the watch controls over it; the player's touches then reach the controls only. The front
// end feeds its fingers, runs `Frame` once per frame of its screen and draws `Drawn`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/data_version.h"
#include "common/round_services.h"
#include "common/run_recorder.h"
#include "common/run_shelf.h"
#include "common/watch_controls.h"
#include "platform/engine.h"
#include "progress/watchable_runs.h"

namespace app {

class Rounds final : public WatchableRuns {
 public:
  static constexpr float kStep = 1.0f / 60;

  struct Setup {
    eng::MemoryPrefs* save = nullptr;  // the player's, lent to every engine but a watched run's
    eng::EngineServices front;         // the front end's device and services
    RunRecording::Services services = RunRecording::Services::Quiet;  // as recorded
    int adCountTime = -1;
    std::uint64_t seed = 1;  // the first round's; later ones are stirred from it
    DataVersion version;
    RunKeeper* keeper = nullptr;  // none: nothing is kept or offered
  };

  explicit Rounds(Setup setup);
  ~Rounds() override;
  Rounds(const Rounds&) = delete;
  Rounds& operator=(const Rounds&) = delete;

  // Starts in `scene`: the menu, or a round of a play scene.
  void Start(const std::string& scene);
  // Watches `run` (already found playable here).
  void Watch(RunRecording run);

  eng::Engine& engine() { return *engine_; }
  bool watching() const { return watched_.has_value(); }
  // A round or a watched run goes at the fixed step.
  bool stepped() const { return recorder_.has_value() || watched_.has_value(); }
  const RunRecording* watched() const { return watched_ ? &*watched_ : nullptr; }
  // The run to share: the one watched, or the round's that has just ended and is kept, while its
  // end shows.
  std::optional<RunRecording> Shareable();
  bool shareable() const { return watched_ || JustKept(); }
  // "" while no run is watched, "playing", then "matches" or "does not match" at its end.
  std::string watchState() const;
  // One frame of the screen: a frame of the game (`real` seconds long unless `fixed` or in a
  // round), or while watching as many of the run's frames as the controls ask for.
  void Frame(float real, bool fixed);
  // What to draw: the engine's list, and the watch controls over it.
  const std::vector<eng::DrawItem>& Drawn();

  // The player's press while watching (a point of the reference screen, y up).
  void PressWhileWatching(eng::Vec2 at);
  // Back to the menu from watching.
  void StopWatching();
  // The app lost its focus or came back: the round in play pauses (and its recording hears
  // it); a watched run pauses.
  void FocusLost();
  void FocusBack();

  // The front end closes: a round that has ended is kept.
  void Close() { FinishRound(); }

  // The menu's watch buttons.
  Kept OfLevel(int level) const override;
  Kept OfScore(std::string_view scene, int score) const override;
  Kept OfDay(int day) const override;
  void WatchLevel(int level) override;
  void WatchScore(std::string_view scene, int score) override;
  void WatchDay(int day) override;

 private:
  void StartEngine(const eng::EngineServices& services, std::uint64_t seed);
  void DropEngine(int level);
  void SwitchTo(const std::string& scene);
  void StartRound(const std::string& scene);
  void FinishRound();
  void WatchKept(const std::string& name);
  void WatchFrames();
  bool Matches() const;
  // The kept run a watch button stands for, the best this game can play first.
  template <class Find>
  const KeptRun* Offered(Find find) const;
  template <class Find>
  Kept KeptOf(Find find) const;
  void WatchOffered(const KeptRun* kept);
  const KeptRun* JustKept() const;

  Setup setup_;
  int rounds_ = 0;
  std::unique_ptr<RoundServices> round_;  // the services of the round or the watched run
  std::unique_ptr<eng::Engine> engine_;
  std::optional<RunRecorder> recorder_;  // while a round is played, until it has ended
  int ended_for_ = 0;                    // frames since the round ended
  std::optional<RunRecording> watched_;
  std::optional<RunFeed> feed_;
  std::optional<WatchControls> controls_;
  std::int64_t watch_frame_ = 0;
  bool watch_ended_ = false;
  bool watch_matched_ = false;
  std::string pending_watch_;
  std::string just_kept_;  // the name of the ended round's run while its end shows
  std::vector<eng::DrawItem> drawn_;
};

}  // namespace app
