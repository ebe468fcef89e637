// The child zombie boss. Its behaviour comes with the waves.
#pragma once

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class ChildZombieBoss : public eng::Component {
 public:
  float speed = 0;
  eng::Template cadaver;
  float pos = 0;
  eng::Template cadaverLighting;
  int btbSoundInt = 0;
  eng::Ref<eng::AudioSource> audiSour;
  float posX = 0;
  float posY = 0;
};
