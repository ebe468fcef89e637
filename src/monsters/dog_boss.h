// The dog: runs straight down the field and, once below a random height, makes one run choice
// (straight, sprint or a diagonal run to a random side). It bounces off the side walls, turns
// straight down when it bumps into a monster, stands still above the meat line, barks once
// when it first runs below height 0, and removes itself once it has left its bounds.
#pragma once

#include "items/each_item.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/template.h"

class DogBOSS : public eng::Component {
 public:
  eng::Vec3 direction{0, -1, 0};  // runs along this: (0, -1, 0) is straight down
  int randomPosition = 0;         // the run choice comes below this height
  bool isPositon = false;         // the run choice has been made
  eng::Vec3 dirCheo;              // the diagonal run
  float speed = 0;                // world units per second
  eng::Ref<eng::Animator> animt;  // bool "isCheo": the diagonal run
  eng::Template cadaver;          // corpse left by a touch or the bomb
  float pos = 0;                  // lowest y
  float posX = 0;                 // largest distance of x from 0
  float posY = 0;                 // highest y
  eng::ObjectRef reeSpawm;        // the spawner of the mode being played
  eng::Template cadaverLighting;  // corpse left by lightning
  eng::ObjectRef waringHaveMeat;  // the meat warning sign
  eng::Ref<EachItem> eachItem;    // the meat button, owner of the meat line
  eng::ObjectRef meatBtb;
  bool isGet = false;   // the bark has been played
  int btbSoundInt = 0;  // "BtbSoundInt" as last read; 1 once the bark has played
  eng::Ref<eng::AudioSource> audiSour;
  bool isMeat = false;  // has left a meat lure: no run choice any more

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(eng::GameObject& other) override;
  void OnTriggerLeave(eng::GameObject& other) override;
  void OnCollisionBegin(eng::GameObject& other) override;

 private:
  void Bark();
  void SortParts();
  void ChooseRun();
  void RunStep();
  void TurnStraightDown();
  void SetCheo(bool diagonal);
  void Mirror();
  void ShowMeatSign(bool shown);
  float MeatLine() const;
};
