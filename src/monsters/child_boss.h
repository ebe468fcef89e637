// The child: the one creature the player must spare. It moves straight down, or up and to the
// right when the level spawner's diagonal flag is raised; it bounces off the side walls, turns
// straight down when it bumps into a monster, cries once when it first gets low on the field
// while the round is on, and removes itself once it has left its bounds.
#pragma once

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/template.h"

class ChildBOSS : public eng::Component {
 public:
  eng::Vec3 direction{0, 1, 0};         // moves along this
  eng::ObjectRef reSpawm;               // the spawner (level and survival modes only)
  int speed = 0;                        // world units per second; the template's in time rush
  eng::Template cadaver;                // corpse left by a touch
  float pos = 0;                        // lowest y
  int btbSoundInt = 0;                  // "BtbSoundInt" as last read; 1 once the cry played
  bool isget = false;                   // the cry step has run
  eng::Ref<eng::AudioSource> audiSour;  // the cry
  float posX = 0;                       // largest distance of x from 0
  float posY = 0;                       // highest y

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnCollisionBegin(eng::GameObject& other) override;

 private:
  void TakeWaveSpeed();
  void Cry();
};
