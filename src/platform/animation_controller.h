// The data of an animation state machine: states with their length, looks and events, and the
// transitions that bool and trigger parameters take. Scene data builds these.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace eng {

// The look of an animated object at a moment: drawn size factor, opacity and, on a canvas,
// how far it is drawn from its place (reference-screen units). On a canvas the look applies to
// the object and everything under it.
struct AnimationKey {
  AnimationKey(float at = 0, float size = 1, float opacity = 1, Vec2 shift = {})
      : time(at), scale(size), alpha(opacity), offset(shift) {}
  float time;
  float scale;
  float alpha;
  Vec2 offset;
};

// At `time` seconds into its state, the animation calls the named action of its object.
struct AnimationEvent {
  float time = 0;
  std::string action;
  int number = 0;  // handed to the action
};

struct AnimationState {
  std::string name;
  float length = 1;
  bool loop = true;
  std::string sprite;              // the picture drawn in this state; empty keeps the object's
  Vec2 size;                       // the size it is drawn at (object units); 0 keeps the object's
  std::vector<AnimationKey> keys;  // looks, by time; none means scale 1 and opacity 1
  std::vector<AnimationEvent> events;
  std::string next;  // a state that does not loop goes here at its end
};

struct AnimationTransition {
  enum class When { BoolTrue, BoolFalse, Trigger };
  std::string from;  // empty: from any state
  std::string to;
  std::string parameter;
  When when = When::BoolTrue;
};

struct AnimationController {
  std::string name;
  std::vector<AnimationState> states;  // the first one is where the machine starts
  std::vector<AnimationTransition> transitions;
  std::vector<std::string> bools;
  std::vector<std::string> triggers;

  const AnimationState* Find(const std::string& state) const {
    for (const auto& s : states)
      if (s.name == state) return &s;
    return nullptr;
  }
};

}  // namespace eng
