// The huge boss: stopped by a resting finger, killed by being held. Its behaviour comes with
// the waves; the touch handler holds and releases it through `animr` and `speed`.
#pragma once

#include <vector>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class HugeBOSS : public eng::Component {
 public:
  static constexpr float kReleasedSpeed = 1.8f;

  eng::Ref<eng::Animator> animr;  // bool "isTouch"
  float speed = 0;
  eng::Template blood;
  float pos = 0;
  int btbSoundInt = 0;
  bool isget = false;
  eng::Ref<eng::AudioSource> audiSour;
  int fatInt = 0;
  std::vector<eng::Template> item;
  int hugeScore = 0;
  float posX = 0;
  float posY = 0;
};
