// What the game does when the app loses its focus or goes to the background (a window left, a
// page hidden, a phone's home button) and when it comes back. Every front end calls these.
#pragma once

#include "core/shared_values.h"

namespace eng {
class Engine;
}

class AppFocus {
 public:
  static inline bool soundPausedForFocus = false;  // Lost paused the sound; Back brings it back

  // The sound pauses, and a round in play pauses as with its pause button: the player resumes
  // by hand.
  static void Lost(eng::Engine& engine);
  // The sound comes back, unless the game stays paused.
  static void Back(eng::Engine& engine);
};

inline const SharedValues kAppFocusValues{
    {"AppFocus::soundPausedForFocus", AppFocus::soundPausedForFocus, kHashed}};
