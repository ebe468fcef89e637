// When its object's animation calls `action`, plays `source` (obeying the effect sound setting
// at that moment) and shows `sprite` on `image` when one is set.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class AnimationCue : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> source;
  eng::Ref<eng::Image> image;
  std::string sprite;

  explicit AnimationCue(std::string action);
};
