/*
 * Builds a constant table whose rows give a key's name, whether a number follows it, and its
 * lowest and highest value. The bounds come from the constants the rest of the game uses where
 * there are such, so they move together.
 */
#include "core/saved_ranges.h"

#include <climits>

#include "core/access_settings.h"
#include "core/saved_keys.h"

namespace keys {
namespace {

constexpr int kMostLevel = kLevels + 1;  // every level cleared
constexpr int kMostStars = 3;
constexpr int kBackgrounds = 3;

// The access settings give 0 and 1 the opposite meaning, but their bounds are the same, so they
// share this helper.
constexpr eng::KeyRange Setting(std::string_view name) {
  return {name, false, kOn, kOff};
}
constexpr eng::KeyRange Counter(std::string_view name, bool numbered = false) {
  return {name, numbered, 0, INT_MAX};
}

// The names written out here must match the texts composed in saved_keys.cpp: "highScoreSurvival"
// is HighScore of the scene "Survival".
constexpr eng::KeyRange kRanges[] = {
    Setting(kBGsoundInt),
    Setting(kBtbSoundInt),
    Setting(kVibrateInt),
    Setting(kReduceMotion),
    Setting(kLeftHand),
    Setting(kHoldAssist),
    {kGameSpeed, false, 0, access_settings::kGameSpeeds - 1},
    {kIndexBG, false, 0, kBackgrounds},  // 0: not drawn yet
    {kFirst, false, 0, 1},
    {kRated, false, 0, 1},
    {kCurrentLevel, false, 1, kMostLevel},
    {"Level", true, 0, kMostStars},
    Counter(kCountBrainHit),
    Counter(kCountMeat),
    Counter(kCountLighting),
    Counter(kCountBomb),
    Counter(kCoinScore),
    Counter("highScoreSurvival"),
    Counter("highScoreTimeMode"),
    Counter("survival", true),
    Counter("timerush", true),
    Counter("Object", true),
    Counter("LuckyDay", true),  // a day number
    Counter("daily", true),
    Counter("dailyDay", true),  // a day number
};

}  // namespace

std::span<const eng::KeyRange> SavedRanges() {
  return kRanges;
}

}  // namespace keys
