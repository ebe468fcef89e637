// The cap boss: walks straight down and, once below the height -`delayPosition`, burrows once:
// tagged "CapYelloww" (out of a touch's reach) for `timerDelay` seconds, then "CapYellow" again
// where it is. It walks on while burrowed and removes itself once it has left its bounds.
#pragma once

#include <string_view>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/template.h"

class CapYellowBOSS : public eng::Component {
 public:
  eng::Ref<eng::Animator> animm;  // bool "isBurrowed"
  int delayPosition = 0;          // burrow height, drawn from [minValue, maxValue)
  bool isPosition = false;        // has burrowed (it burrows only once)
  int speed = 0;                  // world units per second
  float timerDelay = 0;           // seconds the cap stays burrowed
  int minValue = 0;
  int maxValue = 0;
  bool isShow = false;            // has surfaced; a ghost's jump is pending
  eng::Template cadaver;          // corpse left by a touch or the bomb (the ghost's too)
  eng::ObjectRef reSpawm;         // the spawner of the mode being played
  float pos = 0;                  // lowest y
  eng::Template cadaverLighting;  // corpse left by lightning
  float posX = 0;                 // largest distance of x from 0
  float posY = 0;                 // highest y
  int btbSoundInt = 0;            // "BtbSoundInt" as last read; 1 once the burrow sound played
  eng::Ref<eng::AudioSource> audiSour;  // the burrowing sound

  void OnFirstFrame() override;
  void OnFrame() override;

 protected:
  // Shared by both bosses: draws the burrow height and takes the wave speed.
  void TakeHeightAndSpeed(eng::ObjectRef& spawner);
  // Removes the boss once it is out of bounds, then walks it straight down.
  void WalkDown();
  // The burrowing sound, by the setting as it reads now; `btb_sound` becomes 1 once played.
  void BurrowSound(eng::AudioSource* source, int& btb_sound);
  // Burrows now: sets `isPosition`, "isBurrowed" and the burrowed tag.
  void Burrow(eng::Animator* animator, std::string_view burrowed_tag);
  // Surfaces: raises `isShow`, clears "isBurrowed" and restores the tag.
  void Surface(eng::Animator* animator, std::string_view surfaced_tag);

 private:
  eng::Routine DelayTrueAnim();
};
