#include "ui/switch_block.h"

#include "platform/audio.h"
#include "platform/game_object.h"

void SwitchBlock::enable(bool on) {
  if (eng::GameObject* shown = stateOn.get()) shown->SetActive(on);
  if (eng::GameObject* other = stateOff.get()) other->SetActive(!on);
  if (!on) return;
  if (eng::ParticleSystem* burst = particle.get()) burst->Play();
  if (auto* sound = gameObject().GetComponent<eng::AudioSource>()) sound->Play();
}
