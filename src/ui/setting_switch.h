// The three settings switches (music "BGMusic", button sounds "Sound", vibration "Vibrate"), as
// the menu and the pause dialog both show them: a switch is a button whose child marker shows
// while its setting is off.
#pragma once

namespace eng {
class AudioSource;
class GameObject;
class Prefs;
}  // namespace eng

// What a switch changes: the owner's copies of the settings and the sources they control.
struct SettingSwitches {
  int& BGsoundInt;
  int& BtbSoundInt;
  int& vibrateInt;
  eng::AudioSource* bgAudiSource;
  eng::AudioSource* btbAudiSource;
};

// Switches the setting named by the parent of the marker `childEmpty` on or off: the marker
// shows while it is off, the button takes presses only while it is on, the value is stored at
// once and its sound source follows it.
void SwitchSetting(eng::GameObject* childEmpty, bool on, const SettingSwitches& settings,
                   eng::Prefs& prefs);

// Enables or disables a source; a looping one (the music) starts again when switched on.
void SwitchSource(eng::AudioSource* source, bool on);
