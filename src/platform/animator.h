// Plays an animation controller on its object: parameters, states, looks and named events.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation_controller.h"
#include "platform/component.h"
#include "platform/sprite_name.h"

namespace eng {

class Animator final : public Component {
 public:
  std::shared_ptr<const AnimationController> controller;
  // Switched off and on again, it goes on where it was instead of starting anew.
  bool keepStateOnDisable = false;
  // Plays on while the game's time stands still (a pause dialog), in unscaled seconds.
  bool unscaledTime = false;

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  // Switches at once to the named state, from its start; an unknown name is logged and ignored.
  void Play(const std::string& state);

  const std::string& stateName() const { return state_ ? state_->name : kNone; }
  float stateTime() const { return time_; }
  // Looks of the current moment, for drawing.
  float scale() const;
  float alpha() const;
  Vec2 offset() const;
  const std::string& sprite() const { return state_ ? state_->sprite : kNone; }
  SpriteName spriteName() const { return sprite_name_; }
  // The size the state draws its picture at; 0 by 0 keeps the object's own.
  Vec2 drawSize() const { return state_ ? state_->size : Vec2{}; }

  // A new start (also each time it is switched on, unless it keeps its state): the first
  // state, parameters cleared.
  void OnEnabled() override;
  // A controller given or swapped while switched on starts at its first state on the next frame.
  void OnFrame() override;

 private:
  static const std::string kNone;
  bool Known(const std::vector<std::string>& names, const std::string& name) const;
  const AnimationState* FirstState() const;
  void Enter(const AnimationState* state);
  // Its looks changed: a canvas drawing them lays its items out again.
  void ShowChanged() const;
  // Whether the playing state looks different at time `b` than at `a`.
  bool LooksMoveBetween(float a, float b) const;
  bool TakeTransition();
  bool FireEvents(float from, float to, bool from_start);
  template <class F>
  float Sample(F field, float none) const;

  std::shared_ptr<const AnimationController> playing_;  // keeps state_ alive after a swap
  const AnimationState* state_ = nullptr;
  SpriteName sprite_name_;  // of state_
  float time_ = 0;
  bool at_start_ = false;  // the state has not played a frame yet
  bool settled_ = false;   // no transition can be taken before the state or a parameter changes
  const AnimationController* resolved_for_ = nullptr;  // what resolved_ below was made for
  // Parameters by name; a map keeps each value in one place, so the resolved transitions
  // below point straight at it.
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, bool, std::less<>> triggers_;  // true while set and not yet used
  // The transitions of the playing controller with their states and parameters looked up.
  struct Resolved {
    const AnimationState* from;  // nullptr: from any state
    bool from_missing;           // names a state the controller does not have
    const AnimationState* to;
    bool* flag;
    AnimationTransition::When when;
  };
  void Resolve();
  std::vector<Resolved> resolved_;
};

}  // namespace eng
