/*
 * Each call reads the preference store afresh and nothing is cached, so a changed setting counts
 * from the next read on.
 */
#include "core/access_settings.h"

#include <string_view>

#include "core/saved_keys.h"
#include "platform/prefs.h"

namespace access_settings {
namespace {

constexpr float kScales[kGameSpeeds] = {1.0f, 0.85f, 0.7f};

// Any saved value other than exactly 1 reads as off.
bool On(const eng::Prefs& prefs, std::string_view key) {
  return prefs.GetInt(key, 0) == 1;
}

}  // namespace

bool ReduceMotion(const eng::Prefs& prefs, bool device_prefers_less) {
  return prefs.HasKey(keys::kReduceMotion) ? On(prefs, keys::kReduceMotion) : device_prefers_less;
}

bool LeftHand(const eng::Prefs& prefs) {
  return On(prefs, keys::kLeftHand);
}

bool HoldAssist(const eng::Prefs& prefs) {
  return On(prefs, keys::kHoldAssist);
}

int GameSpeed(const eng::Prefs& prefs) {
  const int speed = prefs.GetInt(keys::kGameSpeed, 0);
  // A speed out of range falls back to 0, not to the nearest one (7 gives 0), which keeps the
  // index into kScales valid.
  return speed >= 0 && speed < kGameSpeeds ? speed : 0;
}

float PlayTimeScale(const eng::Prefs& prefs) {
  return kScales[GameSpeed(prefs)];
}

}  // namespace access_settings
