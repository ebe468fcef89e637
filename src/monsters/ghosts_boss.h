// The ghost boss: a burrowing boss that burrows once below the height +`delayPosition`, is
// tagged "Untagged" for 0.2 s, and on surfacing (tag "Ghosts") jumps to a random point of the
// field, never so low that it reaches the round controller before a finger can catch it. It
// uses the corpse templates of the cap boss it derives from.
#pragma once

#include "monsters/cap_yellow_boss.h"

class GhostsBOSS : public CapYellowBOSS {
 public:
  static constexpr float kBurrowSeconds = 0.2f;
  // Where a surfacing ghost may land: anywhere across, and from the middle of the lower half up
  // to the top edge, which leaves over half a second to touch it even at the fastest waves.
  static constexpr float kJumpMaxX = 2.5f;
  static constexpr float kJumpMinY = -2.5f;
  static constexpr float kJumpMaxY = 5.0f;

  eng::Ref<eng::Animator> anima;  // bool "isBurrowed"
  eng::ObjectRef reeSpawm;        // the spawner of the mode being played
  int btbSoundIntt = 0;           // "BtbSoundInt" as last read; 1 once the burrow sound played
  eng::Ref<eng::AudioSource> audiSourc;  // the burrowing sound

  // These replace the cap's handlers; they do not call them.
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  eng::Routine DelayTrueAnim();
  void Jump();
};
