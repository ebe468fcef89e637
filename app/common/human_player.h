// A player modelled on real people, for balancing: it notices a monster only some time after
// it comes into view, reaches for it as long as a hand takes (Fitts' law) and leads it a little,
// taps with a near-Gaussian miss at a capped rate, judges which monster is lowest with a little
// noise, keeps clear of the children it has noticed (now and then it forgets to look), rests a
// second finger on the huge boss when it has one, and spends a few items, only in a crisis. It
// only feeds finger events: the game decides every hit, child touch and hold. Its draws come
// from its own generator, seeded from the run's seed, so a seeded run is repeatable.
#pragma once

#include <cstdint>
#include <vector>

#include "common/human_profile.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/ref.h"

namespace eng {
class Engine;
class GameObject;
class Input;
}  // namespace eng

namespace app {

class HumanPlayer {
 public:
  HumanPlayer(const HumanProfile& profile, std::uint64_t seed);

  // Call before each frame: adds this frame's finger events to the engine's input.
  void Play(eng::Engine& engine);

 private:
  // A monster, child or pickup in view, and when the player takes notice of it.
  struct Seen {
    eng::ObjectRef object;
    std::int64_t noticedAt = 0;  // frame
    eng::Vec2 at;
    eng::Vec2 velocity;  // world units a second
    bool child = false;
    bool huge = false;
  };
  // One finger's plan: reaching for a point, down on it for a tap or a hold, or an item's drag.
  struct Finger {
    enum class Step { Free, Reaching, Tapped, Holding, Dragging };
    int id = 0;
    Step step = Step::Free;
    std::int64_t until = 0;  // frame of the next step
    eng::Vec2 aim;           // world
    eng::Vec2 rest;          // where it was last, world
    eng::Vec2 dropAt;        // an item's drop point, world
    eng::ObjectRef held;     // the huge boss it rests on
    bool hold = false;       // the reach ends in a hold
    bool drag = false;       // the reach ends on an item's button
    bool moved = false;      // the drag has reached its drop point
  };

  void StartRound(eng::Engine& engine);
  bool CloseDialog(eng::Engine& engine);
  void LiftAll(eng::Input& input);
  void Look(eng::Engine& engine);
  bool Noticed(const Seen& s) const { return frame_ >= s.noticedAt; }

  void Advance(eng::Engine& engine, Finger& finger);
  void Land(eng::Engine& engine, Finger& finger);
  void PlanTap(eng::Engine& engine, Finger& finger, bool may_hold);
  void PlanHold(eng::Engine& engine, Finger& finger);
  bool PlanItem(eng::Engine& engine, Finger& finger);
  void Reach(Finger& finger, eng::Vec2 aim, float width, std::int64_t not_before);

  // The noticed child nearest to `at` (as it will stand in `seconds`), within `reach`.
  const Seen* ChildNear(eng::Vec2 at, float seconds, float reach) const;
  bool HeartToSpare(const eng::Engine& engine) const;
  float Spread() const;  // one tap's miss, world units
  float Gauss();
  float ReachSeconds(eng::Vec2 from, eng::Vec2 to, float width) const;
  eng::Vec2 Ahead(const Seen& s, float seconds) const;

  const HumanProfile& profile_;
  eng::Random random_;
  std::int64_t frame_ = 0;
  std::uint64_t round_ = 0;     // the serial of the round's background, to see a new round
  float screenWidth_ = 5.625f;  // world units
  std::vector<Seen> seen_;
  Finger tap_;
  Finger hold_;
  std::int64_t nextTapAt_ = 0;  // the tap-rate cap
  int itemsUsed_ = 0;
  std::int64_t nextItemLook_ = 0;
  std::int64_t dialogAt_ = -1;  // frame of the tap that closes the dialog up now
  bool closing_ = false;
  eng::Vec2 closingAt_;
};

}  // namespace app
