/*
 * Applies one settings switch in all its places: the marker, the button, the owner's copy, the
 * saved value and the sound source. The marker's parent is both the button and, by its name, the
 * choice of setting.
 */
#include "ui/setting_switch.h"

#include <string_view>

#include "core/saved_keys.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/prefs.h"

void SwitchSetting(eng::GameObject* childEmpty, bool on, const SettingSwitches& settings,
                   eng::Prefs& prefs) {
  if (!childEmpty) return;
  childEmpty->SetActive(!on);
  eng::GameObject* parent = childEmpty->parent();
  if (!parent) return;
  if (auto* button = parent->GetComponent<eng::Button>()) button->SetInteractable(on);
  struct Row {
    std::string_view name;
    int* setting;
    std::string_view key;
    eng::AudioSource* source;
  };
  const Row rows[] = {{"BGMusic", &settings.BGsoundInt, keys::kBGsoundInt, settings.bgAudiSource},
                      {"Sound", &settings.BtbSoundInt, keys::kBtbSoundInt, settings.btbAudiSource},
                      {"Vibrate", &settings.vibrateInt, keys::kVibrateInt, nullptr}};
  // A parent with another name matches no row: its marker and button have changed by then, but
  // nothing is stored.
  for (const Row& row : rows) {
    if (row.name != parent->name()) continue;
    SwitchSource(row.source, on);
    *row.setting = on ? keys::kOn : keys::kOff;
    prefs.SetInt(row.key, *row.setting);
  }
}

void SwitchSource(eng::AudioSource* source, bool on) {
  if (!source) return;
  source->SetEnabled(on);
  // A source that does not loop is only enabled, and a loop already playing is not started over.
  if (on && source->loop && !source->isPlaying()) source->Play();
}
