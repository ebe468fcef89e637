// The burrowing cap boss. Its behaviour comes with the waves; its fields are here.
#pragma once

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class CapYellowBOSS : public eng::Component {
 public:
  eng::Ref<eng::Animator> animm;  // bool "isBurrowed"
  int delayPosition = 0;
  bool isPosition = false;
  int speed = 0;
  float timerDelay = 0;
  int minValue = 0;
  int maxValue = 0;
  bool isShow = false;
  eng::Template cadaver;
  eng::ObjectRef reSpawm;
  float pos = 0;
  eng::Template cadaverLighting;
  float posX = 0;
  float posY = 0;
  int btbSoundInt = 0;
  eng::Ref<eng::AudioSource> audiSour;
};
