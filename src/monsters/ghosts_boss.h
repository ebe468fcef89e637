// The ghost boss: a burrowing boss that jumps when it surfaces. It uses the corpse template of
// the cap boss it derives from.
#pragma once

#include "monsters/cap_yellow_boss.h"

class GhostsBOSS : public CapYellowBOSS {
 public:
  eng::Ref<eng::Animator> anima;  // bool "isBurrowed"
  eng::ObjectRef reeSpawm;
  int btbSoundIntt = 0;
  eng::Ref<eng::AudioSource> audiSourc;
};
