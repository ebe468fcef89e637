/*
 * Binds one named action to a sound, a picture swap and a restarted object.
 */
#include "ui/animation_cue.h"

#include "core/effect_sound.h"
#include "platform/engine.h"

AnimationCue::AnimationCue(std::string action) {
  RegisterAction(std::move(action), [this] {
    PlayEffect(source.get(), source ? source->clip : eng::AudioClip{}, engine().prefs());
    if (eng::Image* shown = image.get()) shown->SetSprite(sprite);
    if (eng::GameObject* o = flash.get()) {
      // Off first, since switching on an object that is already on would not restart it.
      o->SetActive(false);
      o->SetActive(true);
    }
  });
}
