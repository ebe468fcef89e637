/*
 * Swaps the two looks and, when turned on, starts the burst and the sound. Turning off ends after
 * the swap: a burst or sound already running is not stopped here.
 */
#include "ui/switch_block.h"

#include "platform/audio.h"
#include "platform/game_object.h"

void SwitchBlock::enable(bool on) {
  if (eng::GameObject* shown = stateOn.get()) shown->SetActive(on);
  if (eng::GameObject* other = stateOff.get()) other->SetActive(!on);
  if (!on) return;
  // Switching the effect on plays its burst.
  if (eng::ParticleSystem* burst = particle.get()) {
    if (burst->enabled()) {
      burst->Play();
    } else {
      burst->SetEnabled(true);
    }
  }
  if (auto* sound = gameObject().GetComponent<eng::AudioSource>()) sound->Play();
}
