// The dog: runs down the field and may break into a diagonal run. Its behaviour comes with the
// waves; the fields other components read are here.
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
  int randomPosition = 0;
  bool isPositon = false;
  eng::Vec3 dirCheo;
  float speed = 0;
  eng::Ref<eng::Animator> animt;  // bool "isCheo": the diagonal run
  eng::Template cadaver;
  float pos = 0;
  float posX = 0;
  float posY = 0;
  eng::ObjectRef reeSpawm;
  eng::Template cadaverLighting;
  eng::ObjectRef waringHaveMeat;
  eng::Ref<EachItem> eachItem;
  eng::ObjectRef meatBtb;
  bool isGet = false;
  int btbSoundInt = 0;
  eng::Ref<eng::AudioSource> audiSour;
  bool isMeat = false;
};
