// The walking zombie: walks down the field straight or on a diagonal, bounces off the side
// walls, turns straight down when it bumps into another monster, stands still above the meat
// line, and removes itself once it has left its bounds.
#pragma once

#include "items/each_item.h"
#include "platform/animator.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/template.h"

class ZombieMovement : public eng::Component {
 public:
  eng::Template cadaver;          // corpse left by a touch or the bomb
  float speed = 0;                // world units per second
  eng::Vec3 direction{0, 1, 0};   // walks along the opposite of this: (0, 1, 0) is down
  eng::Ref<eng::Animator> anim;   // bool "isLeft": the diagonal walk
  eng::ObjectRef reSpawm;         // the spawner of the mode being played
  int randomRightLeft = 0;        // diagonal side: 0 down-left, 1 down-right (mirrored)
  float pos = 0;                  // lowest y
  eng::Template cadaverLighting;  // corpse left by lightning
  eng::Ref<EachItem> eachItem;    // the meat button, owner of the meat line
  eng::ObjectRef meatBtb;
  eng::ObjectRef waringHaveMeat;  // the meat warning sign
  float posX = 0;                 // largest distance of x from 0
  float posY = 0;                 // highest y

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(eng::GameObject& other) override;
  void OnTriggerLeave(eng::GameObject& other) override;
  void OnCollisionBegin(eng::GameObject& other) override;

 private:
  void ChooseDirection();
  void TurnStraightDown();
  void Mirror();
  void ShowMeatSign(bool shown);
  float MeatLine() const;
};
