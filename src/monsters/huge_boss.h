// The huge boss: walks straight down and is stopped by a resting finger (the touch handler
// holds and releases it through `animr` and `speed`). Its own hold animation calls
// WaitAnitionFinish when it has played out, which kills it: score, a pickup drop in the timed
// modes, the "Object2" count, a blood splash and its death sound.
#pragma once

#include <vector>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/template.h"

class HugeBOSS : public eng::Component {
 public:
  static constexpr float kReleasedSpeed = 1.8f;

  eng::Ref<eng::Animator> animr;        // bool "isTouch"
  float speed = 0;                      // world units per second; 0 while held
  eng::Template blood;                  // splash left where it dies
  float pos = 0;                        // lowest y
  int btbSoundInt = 0;                  // "BtbSoundInt" as last read; 1 once the death sound played
  bool isget = false;                   // the death sound has been started
  eng::Ref<eng::AudioSource> audiSour;  // the death sound
  int fatInt = 0;                       // huge bosses killed, saved as "Object2"
  std::vector<eng::Template> item;      // pickups it may drop
  int hugeScore = 0;                    // points for killing it by holding it
  float posX = 0;                       // largest distance of x from 0
  float posY = 0;                       // highest y
  // Farthest x from 0 at which its art is still whole on the screen; 0 leaves it where it
  // came. A huge boss that comes in a side column starts this far in.
  float seenWholeX = 0;

  HugeBOSS();

  void OnFirstFrame() override;
  void OnFrame() override;

  // Called by the end event of its own hold animation: the boss dies.
  void WaitAnitionFinish();

 private:
  void DropPickup();
  void DeathSound();
  eng::Routine DelayDestroy();
};
