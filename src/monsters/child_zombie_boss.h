// The child zombie boss: a hostile monster that walks straight down at its template's speed,
// makes its sound once when it appears, and removes itself once it has left its bounds.
#pragma once

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class ChildZombieBoss : public eng::Component {
 public:
  float speed = 0;                // world units per second
  eng::Template cadaver;          // corpse left by a touch or the bomb
  float pos = 0;                  // lowest y
  eng::Template cadaverLighting;  // corpse left by lightning
  int btbSoundInt = 0;            // "BtbSoundInt" as read; 1 once the sound played
  eng::Ref<eng::AudioSource> audiSour;
  float posX = 0;  // largest distance of x from 0
  float posY = 0;  // highest y

  void OnFirstFrame() override;
  void OnFrame() override;
};
