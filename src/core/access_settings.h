// Readers of the access settings (their keys are in saved_keys.h), each holding a saved value
// to its range.
#pragma once

namespace eng {
class Prefs;
}  // namespace eng

namespace access_settings {

inline constexpr int kGameSpeeds = 3;  // the saved "GameSpeed" runs from 0 to 2

// Less motion: the saved choice, or while none is saved, what the device asks for.
bool ReduceMotion(const eng::Prefs& prefs, bool device_prefers_less);
bool LeftHand(const eng::Prefs& prefs);
bool HoldAssist(const eng::Prefs& prefs);
// The chosen speed, 0 to 2, and the time scale of play it gives.
int GameSpeed(const eng::Prefs& prefs);
float PlayTimeScale(const eng::Prefs& prefs);

}  // namespace access_settings
