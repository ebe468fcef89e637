// The child: the one creature the player must spare. Its behaviour comes with the waves.
#pragma once

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/template.h"

class ChildBOSS : public eng::Component {
 public:
  eng::Vec3 direction{0, 1, 0};
  eng::ObjectRef reSpawm;
  int speed = 0;
  eng::Template cadaver;
  float pos = 0;
  int btbSoundInt = 0;
  bool isget = false;
  eng::Ref<eng::AudioSource> audiSour;
  float posX = 0;
  float posY = 0;
};
