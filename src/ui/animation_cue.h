// When its object's animation calls `action`, plays `source` (obeying the effect sound setting
// at that moment), shows `sprite` on `image` when one is set, and switches `flash` on afresh
// (an object whose own animation hides it again).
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
  eng::ObjectRef flash;

  explicit AnimationCue(std::string action);
};
